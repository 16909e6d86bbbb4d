/*
 * Groups the stock of the town shop with the player's item records from the same reply.
 */
#pragma once

#include <vector>

#include "base/Json.h"
#include "net/replies/shop_stocks.h"
#include "player/records/ItemRecords.h"

namespace VL::API {

/// The reply of "/town_shop/index".
struct EventTownShopTop {
  EventTownShopTop() = default;
  explicit EventTownShopTop(const Json& context);

  // The types of these three lists are qualified because each field hides the type it is named
  // after.
  std::vector<VL::shop_stocks> shop_stocks;
  std::vector<API::user_item_material> user_item_material;
  std::vector<API::user_item_medal> user_item_medal;
};

}  // namespace VL::API
