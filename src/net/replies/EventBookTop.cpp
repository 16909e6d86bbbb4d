/*
 * Reads the picture book's three lists, each row through the constructor of its own type. Every
 * row type first lets its Entry base read the two timestamps, then adds its own fields from the
 * same JSON object.
 */
#include "net/replies/EventBookTop.h"

#include "player/records/FieldReader.h"

namespace VL::API {

EventBookTop::Entry::Entry(const Json& context) { VL_READ_FIELDS(context, created_at, updated_at); }

EventBookTop::UserBook::UserBook(const Json& context) : Entry(context) {
  VL_READ_FIELDS(context, resource_type, resource_id, count);
}

EventBookTop::UserBookEnemy::UserBookEnemy(const Json& context) : Entry(context) {
  VL_READ_FIELDS(context, enemy_id, count, kill_count);
}

EventBookTop::UserGuardian::UserGuardian(const Json& context) : Entry(context) {
  VL_READ_FIELDS(context, guardian_id, lv, exp);
}

EventBookTop::EventBookTop(const Json& context) {
  const FieldReader read(context);
  read.Required("user_book", user_book);
  read.Required("user_book_enemy", user_book_enemy);
  read.Required("user_guardian", user_guardian);
}

}  // namespace VL::API
