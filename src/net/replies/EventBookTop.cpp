#include "net/replies/EventBookTop.h"

#include "net/replies/ReplyReader.h"

namespace VL::API {

EventBookTop::Entry::Entry(const Json& context) {
  const ReplyReader read(context);
  read("created_at", created_at);
  read("updated_at", updated_at);
}

EventBookTop::UserBook::UserBook(const Json& context) : Entry(context) {
  const ReplyReader read(context);
  read("resource_type", resource_type);
  read("resource_id", resource_id);
  read("count", count);
}

EventBookTop::UserBookEnemy::UserBookEnemy(const Json& context) : Entry(context) {
  const ReplyReader read(context);
  read("enemy_id", enemy_id);
  read("count", count);
  read("kill_count", kill_count);
}

EventBookTop::UserGuardian::UserGuardian(const Json& context) : Entry(context) {
  const ReplyReader read(context);
  read("guardian_id", guardian_id);
  read("lv", lv);
  read("exp", exp);
}

EventBookTop::EventBookTop(const Json& context) {
  const ReplyReader read(context);
  read.Required("user_book", user_book);
  read.Required("user_book_enemy", user_book_enemy);
  read.Required("user_guardian", user_guardian);
}

}  // namespace VL::API
