/*
 * Shows one row of a town list as a card: price, limits, time left, what the player holds, and a
 * counter for the amount. `Init` sets the currency icon and leaves the rest to `Init_Inner`, which
 * can run many times on one card and therefore sets each part on or off anew. Taps on the card and
 * changes of the counter go back to the list through the two callbacks. A task counts the time
 * left each frame while the card is active, and `UpdateTimer` starts and stops it.
 */
#include "town/list/PartsTownSelectHorizontalIcon.h"

#include <fmt/format.h>

#include "assets/AssetPaths.h"
#include "assets/ResourceContents.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "inventory/parts/PartsUseCntBase.h"
#include "player/UserDataManager.h"
#include "town/TownTopUtils.h"
#include "ui/EffectButton.h"
#include "ui/StringUtils.h"

namespace VL {
namespace {

const RegisterComponent<PartsTownSelectHorizontalIcon> REGISTRATION("PartsTownSelectHorizontalIcon");

std::string RestText(const shop_stocks& stock) {
  // With 3 left the text is "残り3回/日" for limit type 2, "残り3回/月" for type 3 and "残り3回" for the
  // types not listed. An empty result makes `Init_Inner` hide the text.
  const std::string rest = fmt::format("残り{}回", stock.rest_amount);
  switch (stock.sale_limit_type) {
    case 0: return stock.sale_class_id == 1 ? "" : "制限なし";
    case 2: return rest + "/日";
    case 3: return rest + "/月";
    default: return rest;
  }
}

}  // namespace

void PartsTownSelectHorizontalIcon::Bind(Binder& children) {
  children(_objButton, "card")(_itemFrame, "frame")(_newIcon, "newIcon")(_limitTimeText, "limitTime");
  children(_itemIcon, "icon")(_rareIcon, "rareIcon")(_saleIcon, "saleIcon")(_saleTimeText, "saleTime");
  children(_runeIcon, "rune")(_itemName, "name")(_userItemIcon, "currency")(_priceText, "price");
  children(_useCntParent, "counterBase")(_possessionIcon, "possessionIcon")(_possessionCenterText, "possessionText");
  children(_possessionNumText, "possessionNum")(_restAmountText, "restAmount")(selectImage, "selection");
}

void PartsTownSelectHorizontalIcon::Init(EItemCategory useItemCategory, int useItemID, EItemCategory itemCategory,
                                         const TownItemPtr& townItemData, int selectNum, Action<bool> selectAction,
                                         Action<const TownItemPtr&> selectNumberAction) {
  _userItemIcon->LoadSprite(ResourceContents::GetContentData(useItemCategory, useItemID).spritePath);
  Init_Inner(itemCategory, townItemData, selectNum, std::move(selectAction), std::move(selectNumberAction));
}

void PartsTownSelectHorizontalIcon::Init_Inner(EItemCategory itemCategory, const TownItemPtr& row, int selectNum,
                                               Action<bool> selectAction,
                                               Action<const TownItemPtr&> selectNumberAction) {
  const shop_stocks& stock = *row->SHOP_STOCK;
  _itemCategory = itemCategory;
  selectImage->SetActive(false);
  _rareIcon->SetActive(stock.sale_icon_id == 1);
  _saleIcon->SetActive(stock.sale_icon_id == 2);

  _saleTimeText->SetActive(false);
  _limitTimeText->SetActive(false);
  // One of the two time texts is shown, chosen by whether the stock has a sale limit, and neither
  // if there is no end. `CountTimer` writes both, so it need not know which one is on show.
  _endAt = stock.end_at;
  (stock.sale_limit_type != 0 ? _saleTimeText : _limitTimeText)->SetActive(_endAt.has_value());

  // The counter is made once and then only filled again, since the card is reused for other rows.
  if (!_partsUseCntBase) _partsUseCntBase = Instantiate<PartsUseCntBase>("PartsUseCntBase", *_useCntParent);
  _partsUseCntBase->Init(selectNum, row, std::move(selectNumberAction));

  const std::string rest = RestText(stock);
  _restAmountText->SetActive(!rest.empty());
  _restAmountText->SetText(rest);

  _itemName->SetText(row->ITEM_NAME);
  _priceText->SetText(std::to_string(stock.price));
  _itemPrice = stock.price;
  _newIcon->SetActive(stock.is_new);
  _itemFrame->LoadSprite(AssetPaths::GetRarityItemBG(row->RARITY, false));
  _itemIcon->SetActive(!row->ICON_PATH.empty());
  if (!row->ICON_PATH.empty()) _itemIcon->LoadSprite(row->ICON_PATH);
  // These rows are goods, never the player's own pieces: their stock id is the goods id, which would find whatever
  // owned piece shares the number. The slots shown are those of the master.
  TownTopUtils::SetRuneIconSprite(_runeIcon, UserDataManager::Inst().GetSignData(itemCategory, 0, stock.resource_id));

  // The mark is flipped first and its new state reported, so a first tap sends true and a second
  // one false.
  _objButton->SetOnClick(this, [this, selectAction] {
    selectImage->SetActive(!selectImage->IsActive());
    selectAction(selectImage->IsActive());
  });

  // A character counts by its `app`, with its own icon; one that has not joined has no number, so
  // a text takes the place of icon and number.
  if (stock.resource_type == ToInt(EItemCategory::CHARACTER)) {
    if (const auto character = UserDataManager::Inst().GetCharacter(stock.resource_id)) {
      _possessionIcon->LoadSprite("Textures/common/app_icon");
      _possessionNumText->SetText(std::to_string(character->app));
      SetPossessionActive(false);
    } else {
      _possessionCenterText->SetText("未加入");
      SetPossessionActive(true);
    }
  } else {
    _possessionIcon->LoadSprite("Textures/common/property_icon");
    _possessionNumText->SetText(std::to_string(stock.possession_num));
    SetPossessionActive(false);
  }
  // Has to come after `_endAt` is replaced: it stops the task that was counting towards the old
  // end and would otherwise read an end that may now be empty.
  UpdateTimer();
}

// Needs an earlier `Init`, which makes the counter.
bool PartsTownSelectHorizontalIcon::IsItemSelect() const { return _partsUseCntBase->_useItemCnt > 0; }

void PartsTownSelectHorizontalIcon::SetSelectImage(bool isActive) { selectImage->SetActive(isActive); }

void PartsTownSelectHorizontalIcon::SetPlusButtonInteractable(bool interactable) {
  _partsUseCntBase->SetPlusButtonInteractable(interactable);
}

void PartsTownSelectHorizontalIcon::SetMinusButtonInteractable(bool interactable) {
  _partsUseCntBase->SetMinusButtonInteractable(interactable);
}

void PartsTownSelectHorizontalIcon::SetPossessionActive(bool isCenterText) {
  _possessionCenterText->SetActive(isCenterText);
  _possessionIcon->SetActive(!isCenterText);
  _possessionNumText->SetActive(!isCenterText);
}

void PartsTownSelectHorizontalIcon::UpdateTimer() {
  // A hidden card starts nothing here; `OnEnable` calls this again once the card is shown.
  // Stopping first keeps a second task from running beside the first.
  _countTimer.Stop();
  if (_endAt && IsActiveInHierarchy()) _countTimer = StartTask(CountTimer());
}

Task PartsTownSelectHorizontalIcon::CountTimer() {
  while (true) {
    const TimeSpan left = *_endAt - UserDataManager::Inst().GetSystemTime();
    const std::string text = StringUtils::TimeLeftText(left, "終了まで");
    _saleTimeText->SetText(text);
    _limitTimeText->SetText(text);
    // Checked after the texts are written, so the final text stays on the card when the task ends.
    if (left.TotalSeconds() <= 0) co_return;
    co_await NextFrame();
  }
}

}  // namespace VL
