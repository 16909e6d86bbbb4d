/*
 * Fills a card of goods for the town shop or the guild shop and runs its check box. Both Init
 * methods lay out name, picture, price and runes through the shared private helpers, then install
 * a handler that flips the check and reports it to the caller. The frame and the check are
 * separate states: the frame lives in the active flag of the selection image, the check in
 * `_isSelect`. In the town the check is also written to the shared line, so it outlives the card.
 */
#include "inventory/parts/PartsSelectHorizontalCheckIcon.h"

#include <algorithm>
#include <ranges>

#include "assets/ResourceContents.h"
#include "base/JP.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "inventory/parts/PartsItemPicture.h"
#include "master/DBManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PartsSelectHorizontalCheckIcon> REGISTRATION("PartsSelectHorizontalCheckIcon");

using enum EItemCategory;

// Goods of other categories are shown with rarity 0, whatever rarity their content carries.
constexpr EItemCategory RATED_IN_GUILD_SHOP[] = {MATERIAL, EQUIPMENT_WEAPON, EQUIPMENT_ARMOR, EQUIPMENT_ACCESSORY,
                                                 CHARACTER};

// An id without an entry in the master data counts as not rare.
bool IsRareRune(int signID) {
  const StructItemSign* rune = DBManager::Inst().GetItemSign_ID(signID);
  return rune && rune->rarity >= TownTopUtils::WarningRarity;
}

// The piece's own rarity is tested first and wins: a rare piece with a rare rune gets the rarity
// text, not the rune text. Reaching the threshold exactly is enough to warn.
std::string_view WarningFor(int rarity, const EquipmentSignDataParam& signData) {
  if (rarity >= TownTopUtils::WarningRarity) return JP::TownTop_EquipmentSelectWarningRarityText;
  const bool hasRareRune = std::ranges::any_of(std::views::values(signData.nowSignDataDic), IsRareRune);
  return hasRareRune ? JP::TownTop_EquipmentSelectWarningSignRarityText : "";
}

}  // namespace

void PartsSelectHorizontalCheckIcon::Bind(Binder& children) {
  children(_objButton, "card")(_picture, "picture")(_itemName, "name")(_runeIcon, "rune")(_selectImage, "selection");
  children(_warningBase, "warning")(_warningText, "warningText")(_checkBox, "checkBox");
  children(_priceBase, "priceRow")(_userItemIcon, "currency")(_priceText, "price");
}

void PartsSelectHorizontalCheckIcon::Init_TownIcon(TownShopPage shopPage, EItemCategory itemCategory,
                                                   const TownItemPtr& townItemData, Action<bool> selectAction,
                                                   Action<const TownItemPtr&> selectNumberAction) {
  const EquipmentSignDataParam signData = TownTopUtils::GetSignData(itemCategory, *townItemData);
  _itemCategory = itemCategory;
  ShowGoods(townItemData->ITEM_NAME, townItemData->ICON_PATH, townItemData->RARITY, std::move(selectAction));
  // The row is shown on the selling page only, but `_itemPrice` is set on every page.
  SetPrice(townItemData->SHOP_STOCK->price, MONEY, shopPage == TownShopPage::SELL);
  TownTopUtils::SetRuneIconSprite(_runeIcon, signData);
  // A line that was chosen earlier starts out checked, so building the list again keeps the
  // choice.
  SetChecked(townItemData->SELECT_AMOUNT > 0);
  // The handler holds the line by shared pointer and the rune data by copy, so both last as long
  // as the button can be tapped. `SELECT_AMOUNT` has to be written before the callback, which is
  // handed the line and would otherwise find the old amount in it.
  _checkBox->SetOnClick(this, [this, townItemData, signData, selectNumberAction] {
    SetChecked(!_isSelect);
    ShowWarning(_isSelect ? WarningFor(townItemData->RARITY, signData) : "");
    townItemData->SELECT_AMOUNT = _isSelect ? 1 : 0;
    selectNumberAction(townItemData);
  });
}

void PartsSelectHorizontalCheckIcon::Init_GuildShopIcon(const shop_stocks& shopStock, Action<bool> selectAction,
                                                        Action<int> selectNumberAction) {
  const auto category = static_cast<EItemCategory>(shopStock.resource_type);
  const auto content = ResourceContents::GetContentData(category, shopStock.resource_id);
  const bool isRated = std::ranges::count(RATED_IN_GUILD_SHOP, category) > 0;
  ShowGoods(content.name, content.spritePath, isRated ? content.rarity : 0, std::move(selectAction));
  SetPrice(shopStock.price, GUILD_MONEY, true);
  TownTopUtils::SetRuneIconSprite(_runeIcon, {});
  // There is no line to restore the check from here, so the card starts unchecked and the count
  // goes to the caller alone.
  SetChecked(false);
  _checkBox->SetOnClick(this, [this, selectNumberAction] {
    SetChecked(!_isSelect);
    selectNumberAction(_isSelect ? 1 : 0);
  });
}

void PartsSelectHorizontalCheckIcon::SetSelectImage(bool isActive) { _selectImage->SetActive(isActive); }

void PartsSelectHorizontalCheckIcon::SetCheckButtonInteractable(bool isInteractable) {
  // Only an unchecked card can be locked. The check is read at the moment of the call and
  // SetChecked does not come back here, so the owner has to call this again after a check has
  // changed.
  _checkBox->SetInteractable(isInteractable || _isSelect);
}

void PartsSelectHorizontalCheckIcon::ShowGoods(std::string_view name, std::string_view iconPath, int rarity,
                                               Action<bool> selectAction) {
  _itemName->SetText(name);
  _picture->Show(iconPath, rarity);
  SetSelectImage(false);
  // Clears what an earlier use of the card may have left showing, as does the frame above.
  ShowWarning({});
  _objButton->SetOnClick(this, [this, selectAction] {
    // The image itself is the state that a tap flips. After the owner has called
    // SetSelectImage(false), the next tap therefore frames the card and reports true.
    SetSelectImage(!_selectImage->IsActive());
    selectAction(_selectImage->IsActive());
  });
}

void PartsSelectHorizontalCheckIcon::SetPrice(int price, EItemCategory currency, bool isShown) {
  _itemPrice = price;
  _priceBase->SetActive(isShown);
  _priceText->SetText(std::to_string(price));
  _userItemIcon->LoadSprite(ResourceContents::GetContentData(currency, 0).spritePath);
}

// Changes state and sprite without telling the caller, so the Init methods can use it freely.
void PartsSelectHorizontalCheckIcon::SetChecked(bool isChecked) {
  _isSelect = isChecked;
  _checkBox->MainTex()->LoadSprite(isChecked ? "Textures/common/button/check_box_2"
                                             : "Textures/common/button/check_box_1");
}

void PartsSelectHorizontalCheckIcon::ShowWarning(std::string_view warning) {
  // An empty text hides the whole box, which is how a warning is taken back.
  _warningBase->SetActive(!warning.empty());
  _warningText->SetText(warning);
}

}  // namespace VL
