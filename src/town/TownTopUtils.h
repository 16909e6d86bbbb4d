#pragma once

#include <optional>
#include <span>
#include <string>

#include "base/OrderedMap.h"
#include "engine/core/Ref.h"
#include "master/Enums.h"
#include "master/EquipmentSignDataParam.h"

namespace VL {

class Image;
struct TonwItemData;

/// The town's vocabulary, and the conversions that its lists share with the item screens.
namespace TownTopUtils {

enum class TownShopPage { BUY, SELL, SELL_MATERIAL, EQUIPMENT, SIGN, MISSION, TRADE, TRAINING };

/// The two runes that work on a piece's slots instead of being set in one.
inline constexpr int BlackSignID = 1;
inline constexpr int WhiteSignID = 2;
/// Choosing something this rare for sale draws a warning.
inline constexpr int WarningRarity = 3;

/// The labels of the page buttons.
extern const OrderedMap<TownShopPage, std::string> SHOP_NAME;

/// The labels of a page's tabs by item category, where 0 stands for the limited goods. None for a page without tabs.
std::optional<OrderedMap<int, std::string>> GetPageName(ETownDate townDate, TownShopPage shopPage);
/// Empty for what is no facility.
std::string GetShopIconPath(ETownDate shopID);

EEquipmentType GetEItemCategoryToEEquipmentType(EItemCategory category);
EEffectElement ChangeCharaStatusToElement(ECharacterStatus status);

/// One mark to a rune slot: set, open, or yet to be opened. The marks beyond the last slot are hidden.
void SetRuneIconSprite(std::span<const Ref<Image>> runeIcon, const EquipmentSignDataParam& signData);
/// Of the owned piece that a line of a list stands for.
EquipmentSignDataParam GetSignData(EItemCategory eItemCategory, const TonwItemData& townItemData);

}  // namespace TownTopUtils

using TownTopUtils::TownShopPage;

}  // namespace VL
