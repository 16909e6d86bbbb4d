/*
 * Lets the player mark carved runes for removal, shows the count of white stones before and after,
 * and sends the marked slots to the server once a second popup confirms. Toggle keeps the slot
 * list and the planned count in step, and Confirm and Send both read them. The local stock and
 * equipment records change when the server has answered; after that the caller's view is refreshed
 * and both popups close.
 */
#include "town/smith/PopupTownSelectReleaseSign.h"

#include "base/JP.h"
#include "base/Strings.h"
#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "net/APIManager.h"
#include "player/UserDataManager.h"
#include "town/TownTopParam.h"
#include "town/rune/PartsTownSignDetailItem.h"
#include "town/smith/PopupTownConfirmSmall.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PopupTownSelectReleaseSign> REGISTRATION("PopupTownSelectReleaseSign");

}  // namespace

void PopupTownSelectReleaseSign::Bind(Binder& children) {
  children(_selectSignContent, "runes")(_oldText, "old")(_newText, "next")(_okButton, "okButton");
  children(_closeButton, "closeButton");
}

void PopupTownSelectReleaseSign::Init(const TownItemPtr& selectItemData, const std::map<int, int>& settingSignDataDic,
                                      Action<> UpdateView) {
  PopupBaseSpread::Init("RUNE", WINDOW_TYPE::LARGE);
  _selectItemData = selectItemData;
  _updateView = std::move(UpdateView);
  // Whatever an earlier Init left is reset first. With no white stone in the stock, amount stays 0
  // and signIndex -1, so Toggle can never light the ok button.
  amount = nextAmount = 0;
  signIndex = -1;
  _signName.clear();
  const auto& stock = TownTopParam::Inst().BlackSmithIndexData.user_item_sign;
  for (int index = 0; index < std::ssize(stock); ++index) {
    if (stock[index].sign_id != TownTopUtils::WhiteSignID) continue;
    signIndex = index;
    amount = stock[index].amount;
    if (const StructItemSign* rune = DBManager::Inst().GetItemSign_ID(TownTopUtils::WhiteSignID))
      _signName = rune->name;
    break;
  }
  nextAmount = amount;
  _oldText->SetText(std::to_string(amount));
  _newText->SetText(std::to_string(nextAmount));

  removeSlotList.clear();
  _selectSignContent->DestroyChildren();
  signObjItem.clear();
  for (const auto& [slotNo, signID] : settingSignDataDic) {
    const auto entry = PartsTownSignDetailItem::Create(*_selectSignContent);
    const int slot = slotNo;
    entry->Init(signID, false, {this, [this, slot](bool isMarked) { Toggle(slot, isMarked); }});
    signObjItem.push_back(entry);
  }
  _closeButton->SetOnClick(this, [this] { CloseAndDestroy(); });
  _okButton->SetInteractable(false);
  _okButton->SetOnClick(this, &PopupTownSelectReleaseSign::Confirm);
}

// The planned count may drop below zero: with 2 stones and 3 marks it is -1, the text shows 0 and
// the ok button goes dead. Taking one mark off brings it to 0 and the button back.
void PopupTownSelectReleaseSign::Toggle(int slotNo, bool isMarked) {
  if (isMarked) {
    nextAmount -= 1;
    removeSlotList.push_back(slotNo);
  } else {
    nextAmount += 1;
    std::erase(removeSlotList, slotNo);
  }
  _newText->SetText(std::to_string(std::max(0, nextAmount)));
  _okButton->SetInteractable(!removeSlotList.empty() && amount >= 1 && nextAmount >= 0);
}

void PopupTownSelectReleaseSign::Confirm() {
  const auto small = PopupTownConfirmSmall::Create();
  const Ref<PopupBaseSpread> smallRef = small.Get();
  small->Init("RELEASE", Strings::Format(JP::TownTop_SignReleaseText, _signName), _signName, std::to_string(amount),
              std::to_string(nextAmount), {this, [this, smallRef] { Send(smallRef); }},
              {this, [smallRef] {
                 if (smallRef) smallRef->CloseAndDestroy();
               }});
  small->CallOpenPopup();
}

void PopupTownSelectReleaseSign::Send(const Ref<PopupBaseSpread>& small) {
  const EEquipmentType type = TownTopUtils::GetEItemCategoryToEEquipmentType(
      static_cast<EItemCategory>(_selectItemData->SHOP_STOCK->resource_type));
  const int pieceID = _selectItemData->SHOP_STOCK->id;
  API::APIManager::Inst()
      .SendEquipmentRemoveSignApi(ToInt(type), pieceID, removeSlotList)
      .Then(this, [this, small, type, pieceID](const Json&) {
        auto& stock = TownTopParam::Inst().BlackSmithIndexData.user_item_sign;
        if (signIndex >= 0 && signIndex < std::ssize(stock)) stock[signIndex].amount = nextAmount;
        UserDataManager& store = UserDataManager::Inst();
        // Weapons and armour keep their runes in separate records, so each slot is removed from
        // the one that matches the piece.
        for (const int slot : removeSlotList) {
          if (type == EEquipmentType::WEAPON) store.remove_user_equipment_weapon_sign(pieceID, slot);
          if (type == EEquipmentType::ARMOR) store.remove_user_equipment_armor_sign(pieceID, slot);
        }
        // Comes after the stock and the records are updated, because the caller reads the piece's
        // runes again in this callback.
        _updateView();
        // The small popup closes first and its callback closes this one; if the small one is gone
        // already, this one closes directly.
        const Ref<PopupTownSelectReleaseSign> self = this;
        if (small) {
          small->CloseAndDestroy({this, [self] {
                                    if (self) self->CloseAndDestroy();
                                  }});
        } else {
          CloseAndDestroy();
        }
      });
}

}  // namespace VL
