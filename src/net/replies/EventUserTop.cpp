#include "net/replies/EventUserTop.h"

#include "net/replies/ReplyReader.h"

namespace VL::API {

EventUserTop::UserStatus::UserStatus(const Json& context) {
  const ReplyReader read(context);
  read("id", id);
  read("name", name);
  read("favorite_character_id", favorite_character_id);
  read("title_id", title_id);
  read("comment", comment);
}

EventUserTop::Guild::Guild(const Json& context) {
  const ReplyReader read(context);
  read("id", id);
  read("name", name);
  read("rank", rank);
}

EventUserTop::EventUserTop(const Json& context) {
  const ReplyReader read(context);
  read("user_status", user_status);
  read("guild", guild);
  read("total_power", total_power);
  read("total_win_count", total_win_count);
  read("title_count", title_count);
  read("can_follow", can_follow);
  read("can_invite_request", can_invite_request);
}

}  // namespace VL::API
