/*
 * Holds the fixed tables of the town's labels, tabs and icon names, with lookups that return
 * nothing or an empty string for what a table lacks. It also converts between enums and draws rune
 * slots: GetSignData fetches the sign data of an owned piece, and SetRuneIconSprite turns such
 * data into one mark per icon.
 */
#include "town/TownTopUtils.h"

#include <fmt/format.h>

#include "assets/AssetPaths.h"
#include "engine/draw/Image.h"
#include "player/UserDataManager.h"
#include "town/TonwItemData.h"

namespace VL::TownTopUtils {
namespace {

using enum TownShopPage;
using Tabs = OrderedMap<int, std::string>;

const Tabs::Entry WEAPONS{ToInt(EItemCategory::EQUIPMENT_WEAPON), "武器"};
const Tabs::Entry ARMOR{ToInt(EItemCategory::EQUIPMENT_ARMOR), "防具"};
const Tabs::Entry ITEMS{ToInt(EItemCategory::NORMAL_ITEM), "アイテム"};
// The key matches the one under which TownTopParam files limited goods, so tab and list find each
// other.
const Tabs::Entry LIMITED{ToInt(EItemCategory::INVALID), "限定"};

// Must stay below the entries it copies, since objects at this level are initialised in order of
// definition. A page left out, such as the selling of materials, has no tabs.
const OrderedMap<std::pair<ETownDate, TownShopPage>, Tabs> PAGE_TABS = {
    {{ETownDate::EQUIPMENT, BUY}, {WEAPONS, ARMOR, LIMITED}},
    {{ETownDate::EQUIPMENT, SELL}, {WEAPONS, ARMOR}},
    {{ETownDate::ITEM, BUY}, {ITEMS, LIMITED}},
    {{ETownDate::BLACKSMITH, EQUIPMENT}, {WEAPONS, ARMOR}},
    {{ETownDate::BLACKSMITH, SIGN}, {WEAPONS, ARMOR}},
};

const OrderedMap<ETownDate, const char*> ICON_NAMES = {{ETownDate::EQUIPMENT, "equipment"},
                                                       {ETownDate::ITEM, "item"},
                                                       {ETownDate::BLACKSMITH, "blacksmith"},
                                                       {ETownDate::BAR, "bar"},
                                                       {ETownDate::TRADE, "trade"}};

// The value becomes part of the sprite's name, SET giving "rune_icon_1", so reordering these
// changes the pictures.
enum class RuneMark { NONE, SET, OPEN, CLOSED };

// The tests run from the narrowest count to the widest. With 1 rune set, 2 slots released and 4 at
// most, position 0 is SET, 1 is OPEN, 2 and 3 are CLOSED, and 4 is NONE.
RuneMark MarkAt(int position, const EquipmentSignDataParam& signData) {
  if (position < std::ssize(signData.nowSignDataDic)) return RuneMark::SET;
  if (position < signData.ReleaseSignNum) return RuneMark::OPEN;
  return position < signData.MaxSignNum ? RuneMark::CLOSED : RuneMark::NONE;
}

}  // namespace

const OrderedMap<TownShopPage, std::string> SHOP_NAME = {
    {BUY, "購入"},     {SELL, "売却"},  {SELL_MATERIAL, "素材売却"}, {EQUIPMENT, "鍛錬"}, {SIGN, "刻印"},
    {MISSION, "依頼"}, {TRADE, "交換"}, {TRAINING, "錬成"}};

std::optional<Tabs> GetPageName(ETownDate townDate, TownShopPage shopPage) {
  const Tabs* tabs = PAGE_TABS.Find({townDate, shopPage});
  return tabs ? std::optional(*tabs) : std::nullopt;
}

std::string GetShopIconPath(ETownDate shopID) {
  const auto* name = ICON_NAMES.Find(shopID);
  return name ? fmt::format("{}town_{}_shop_icon", AssetPaths::PATH_UI_TOWN, *name) : "";
}

EEquipmentType GetEItemCategoryToEEquipmentType(EItemCategory category) {
  switch (category) {
    case EItemCategory::EQUIPMENT_WEAPON: return EEquipmentType::WEAPON;
    case EItemCategory::EQUIPMENT_ARMOR: return EEquipmentType::ARMOR;
    case EItemCategory::EQUIPMENT_ACCESSORY: return EEquipmentType::ACCESSORY;
    default: return EEquipmentType::INVALID;
  }
}

EEffectElement ChangeCharaStatusToElement(ECharacterStatus status) {
  if (status < ECharacterStatus::FIRE || status > ECharacterStatus::blank5) return EEffectElement::NONE;
  // Carries over the distance from FIRE, so a status two places after it becomes the element two
  // places after FIRE. Both enums must keep their elements in the same order.
  return static_cast<EEffectElement>(ToInt(status) - ToInt(ECharacterStatus::FIRE) + ToInt(EEffectElement::FIRE));
}

void SetRuneIconSprite(std::span<const Ref<Image>> runeIcon, const EquipmentSignDataParam& signData) {
  for (int position = 0; const Ref<Image>& icon : runeIcon) {
    const RuneMark mark = MarkAt(position++, signData);
    // Icons are switched on again as well as off, so the same row can be reused for another piece.
    icon->SetActive(mark != RuneMark::NONE);
    if (mark != RuneMark::NONE) icon->LoadSprite(fmt::format("{}rune_icon_{}", AssetPaths::PATH_UI_TOWN, ToInt(mark)));
  }
}

EquipmentSignDataParam GetSignData(EItemCategory eItemCategory, const TonwItemData& townItemData) {
  const shop_stocks& stock = *townItemData.SHOP_STOCK;
  // The stock's id is passed as the id of the player's own piece, so the line must come from a
  // list of owned things.
  return UserDataManager::Inst().GetSignData(eItemCategory, stock.id, stock.resource_id);
}

}  // namespace VL::TownTopUtils
