#include "net/replies/EventTownShopTop.h"

#include "net/replies/ReplyReader.h"

namespace VL::API {

EventTownShopTop::EventTownShopTop(const Json& context) {
  const ReplyReader read(context);
  read("shop_stocks", shop_stocks);
  read("user_item_material", user_item_material);
  read("user_item_medal", user_item_medal);
}

}  // namespace VL::API
