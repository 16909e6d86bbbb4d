#pragma once

#include <optional>

#include "base/DateTime.h"
#include "base/Json.h"
#include "master/Enums.h"
#include "master/records/ItemRecords.h"

namespace VL {

/// One entry of a shop: read from a stock list, or made from master records for the blacksmith and the sell lists.
struct shop_stocks {
  shop_stocks() = default;
  explicit shop_stocks(const Json& context);
  /// `isSale` asks for what the player gets for the thing, in place of what it costs.
  shop_stocks(const StructEquipmentWeapon& weapon, bool isSale);
  shop_stocks(const StructEquipmentArmor& armor, bool isSale);
  shop_stocks(const StructEquipmentAccessory& accessory, bool isSale);
  shop_stocks(const StructEquipmentMaterial& material, bool isSale);
  explicit shop_stocks(const StructEquipmentMake& recipe);
  /// Only the category is set when no shop trades in it or the master data lacks the id.
  shop_stocks(EItemCategory category, int itemId, bool isSale);

  int id = 0;
  int sale_class_id = 0;  ///< The town lists class 2 apart from classes 0 and 1.
  int sale_icon_id = 0;   ///< 1 rare, 2 on sale.
  int town_trade_shop_top_id = 0;
  int sort = 0;
  int resource_type = 0;  ///< An `EItemCategory`.
  int resource_id = 0;
  int price = 0;
  int amount = 0;
  int rest_amount = 0;      ///< Purchases left. Negative means no limit.
  int sale_limit_type = 0;  ///< 0 none, 1 in total, 2 per day, 3 per month.
  int sale_limit_num = 0;
  int possession_num = 0;
  std::optional<DateTime> begin_at;
  std::optional<DateTime> end_at;
  bool is_new = false;
};

}  // namespace VL
