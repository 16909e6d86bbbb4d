/*
 * Reads counted items from a reply: `Stock` takes the holder, amount and creation date, then each
 * derived record adds the id of what is counted.
 */
#include "player/records/ItemRecords.h"

#include "player/records/FieldReader.h"

namespace VL::API {

// If the map has no `created_at`, the field becomes the greatest date instead of keeping its
// default.
Stock::Stock(const Json& context) { VL_READ_FIELDS(context, user_id, amount, created_at); }

ItemStock::ItemStock(const Json& context) : Stock(context) { VL_READ_FIELDS(context, item_id); }

user_item_material::user_item_material(const Json& context) : Stock(context) { VL_READ_FIELDS(context, material_id); }

user_item_medal::user_item_medal(const Json& context) : Stock(context) { VL_READ_FIELDS(context, medal_id); }

user_item_sign::user_item_sign(const Json& context) : Stock(context) { VL_READ_FIELDS(context, sign_id); }

user_memory_stone::user_memory_stone(const Json& context) : Stock(context) {
  VL_READ_FIELDS(context, quest_chapter_id, amount_fragment_give, amount_fragment_take, updated_at);
}

}  // namespace VL::API
