/*
 * Reads the shop's stock and the player's materials and medals from one reply.
 */
#include "net/replies/EventTownShopTop.h"

#include "player/records/FieldReader.h"

namespace VL::API {

EventTownShopTop::EventTownShopTop(const Json& context) {
  VL_READ_FIELDS(context, shop_stocks, user_item_material, user_item_medal);
}

}  // namespace VL::API
