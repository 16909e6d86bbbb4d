#pragma once

#include <map>
#include <vector>

#include "base/Json.h"
#include "player/records/ItemRecords.h"

namespace VL::API {

/// The reply of "/town_black_smith_shop/index".
struct EventTownBlackSmithIndex {
  /// A piece that an owned piece can be upgraded into.
  struct equipment {
    int resource_id = 0;
    bool canNext = false;
  };

  /// By the id of the owned piece.
  using Upgrades = std::map<int, std::vector<equipment>>;

  EventTownBlackSmithIndex() = default;
  explicit EventTownBlackSmithIndex(const Json& context);

  /// Both add the pieces of a later reply that the table does not hold yet.
  void UpdateUserEquipmentWeponIDs(const Json& reply);
  void UpdateUserEquipmentArmorIDs(const Json& reply);

  Upgrades upgrade_weapon_by_user_weapon_id;
  Upgrades upgrade_armor_by_user_armor_id;
  std::vector<API::user_item_material> user_item_material;
  std::vector<API::user_item_sign> user_item_sign;
};

}  // namespace VL::API
