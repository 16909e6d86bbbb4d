#include "net/replies/EventGuildRecruit.h"

#include "net/replies/ReplyReader.h"

namespace VL::API {

EventGuildRecruit::JoinRequest::JoinRequest(const Json& context) {
  const ReplyReader read(context);
  read("user_id", user_id);
  read("name", name);
  read("last_login", last_login);
  read("leader_character_id", leader_character_id);
  read("total_power", total_power);
  read.Required("created_at", created_at);
}

EventGuildRecruit::InviteRequests::InviteRequests(const Json& context) : PlayerListing(context) {
  const ReplyReader read(context);
  read.Required("created_at", created_at);
  read("last_login", last_login);
}

EventGuildRecruit::EventGuildRecruit(const Json& context) : MoveRegulation(context) {
  const ReplyReader read(context);
  read("join_requests", join_requests);
  read("invite_requests", invite_requests);
}

}  // namespace VL::API
