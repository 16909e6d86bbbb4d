/*
 * Lets the player trade one recovery item or a batch of stones for AP. Open loads the item table,
 * then fetches the player's items, and creates the popup only once both have arrived. Init turns
 * what the player can pay for into rows; a tap on one goes through Choose, which previews cost and
 * gain and sets the item that Recover sends. A successful recovery ends in OnRecovered, which
 * flags the AP as changed and closes the popup.
 */
#include "inventory/PopupUseAPItem.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/screen/MVPManager.h"
#include "assets/ResourceContents.h"
#include "base/DictionaryExtension.h"
#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "inventory/parts/PartsUseItemSingle.h"
#include "master/DBManager.h"
#include "master/records/ItemRecords.h"
#include "net/APIManager.h"
#include "player/UserDataManager.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PopupUseAPItem> REGISTRATION("PopupUseAPItem");

constexpr int STONES = 0;
constexpr std::int64_t MAX_AMOUNT_SHOWN = 9999;

std::string Changed(std::int64_t value) {
  return fmt::format("<color=#{}>{}</color>", ColorUtils::NextOrangeColorString, value);
}

// In single precision, in which 53% of 100 comes to 52.
int ShareOf(int maxAP, int percent) {
  return static_cast<int>(static_cast<float>(maxAP) * (static_cast<float>(percent) / 100));
}

}  // namespace

void PopupUseAPItem::Open(int nowAP) {
  // The popup does not exist until the reply arrives, so the screen manager is handed over with
  // these callbacks in its place.
  MVPManager* screens = &MVPManager::Inst();
  const auto show = [nowAP](const Json& reply) {
    const Ref<PopupUseAPItem> popup = Create();
    popup->Init(nowAP, API::ReadRecords<API::user_item>(*SafeLoad<JsonList>(reply, "user_item")));
    popup->CallOpenPopup();
  };
  const auto fetch = [screens, show] {
    APIManager::Inst().SendItemGetApi(ResourceContents::GetTypes({EItemCategory::NORMAL_ITEM})).Then(screens, show);
  };
  DBManager::Inst().Load({DBNames::m_item}, {screens, fetch});
}

void PopupUseAPItem::Bind(Binder& children) {
  children(_noDataText, "noData")(_itemContent, "items")(_okButton, "okButton");
  children(_oldAmountText, "amount/before")(_newAmountText, "amount/after");
  children(_oldAPText, "ap/before")(_newAPText, "ap/after");
  _okButton->OnClick(this, &PopupUseAPItem::Recover);
  children.Get<EffectButton>("cancelButton").OnClick(this, [this] { CloseAndDestroy(); });
}

void PopupUseAPItem::Init(int nowAP, const API::Records<API::user_item>& itemDataList) {
  PopupBaseSpread::Init("USE ITEM", WINDOW_TYPE::MEDIUM);
  const API::user_status& status = *UserDataManager::Inst()._user_status;
  _nowAP = nowAP;
  _maxAP = status.max_ap;
  _oldAmountText->SetText("");
  _newAmountText->SetText("");
  _oldAPText->SetText(fmt::format("{}/{}", _nowAP, _maxAP));
  ShowAPAfter(0);
  // _selectItemID starts at 0, which means stones, so the button stays off until Choose has run;
  // otherwise OK could spend stones that nobody picked.
  _okButton->SetInteractable(false);

  _itemContent->DestroyChildren();
  _itemButtons.clear();
  for (const auto& item : itemDataList) {
    const StructItem* row = DBManager::Inst().GetItem_ID(item->item_id);
    if (!row || row->type != EItemEffect::AP_HEAL_RATE) continue;
    // The master value is a percentage of the maximum: with a maximum of 120, a value of 50 gives
    // 60 AP.
    AddRow({item->item_id, item->amount, USE_ITEM_CNT, ShareOf(_maxAP, row->value)});
  }
  AddRow({STONES, status.GetGem(), USE_STONE_CNT, _maxAP});
  _noDataText->SetActive(_itemButtons.empty());
}

void PopupUseAPItem::AddRow(const Offer& offer) {
  // With 49 stones there is no stone row, with 50 there is. This also keeps the remainder that
  // Choose shows from falling below zero.
  if (offer.held < offer.cost) return;
  const Ref<PartsUseItemSingle> row = _itemButtons.emplace_back(PartsUseItemSingle::Create(*_itemContent));
  const bool isStones = offer.itemID == STONES;
  // Only the number on the row is capped: 12000 stones read 9999 here, while Choose shows 12000
  // and 11950.
  row->Init(isStones ? EItemCategory::CRYSTAL : EItemCategory::NORMAL_ITEM, offer.itemID,
            static_cast<int>(isStones ? std::min(offer.held, MAX_AMOUNT_SHOWN) : offer.held),
            {this, [this, row, offer] { Choose(*row, offer); }});
  // At or above the maximum no row can be tapped, so nothing gets chosen and OK stays off.
  row->_selfButton->SetInteractable(_nowAP < _maxAP);
}

void PopupUseAPItem::Choose(const PartsUseItemSingle& row, const Offer& offer) {
  _selectItemID = offer.itemID;
  _okButton->SetInteractable(true);
  _oldAmountText->SetText(std::to_string(offer.held));
  _newAmountText->SetText(Changed(offer.held - offer.cost));
  for (const Ref<PartsUseItemSingle>& button : _itemButtons) button->SetStatus(&*button == &row);
  ShowAPAfter(offer.gain);
}

// What goes beyond the maximum is kept.
void PopupUseAPItem::ShowAPAfter(int gain) {
  _newAPText->SetText(fmt::format("{}/{}", gain > 0 ? Changed(_nowAP + gain) : std::to_string(_nowAP), _maxAP));
}

void PopupUseAPItem::Recover() {
  APIManager& api = APIManager::Inst();
  if (_selectItemID == STONES) {
    api.SendUserRecoverPointApi().Then(this, &PopupUseAPItem::OnRecovered);
    return;
  }
  api.SendItemUseApi({_selectItemID}, {USE_ITEM_CNT}, UserDataManager::Inst().GetUserID())
      .Then(this, [this](const Json& reply) {
        // An item reply with an empty target does not count as a recovery, and the popup stays
        // open.
        if (!IsEmpty(reply, "target")) OnRecovered();
      });
}

void PopupUseAPItem::OnRecovered() {
  MVPManager::Inst().IsUpdateAP = true;
  CloseAndDestroy();
}

}  // namespace VL
