/*
 * Reads the guild's join requests and invitations, on top of what the MoveRegulation base takes
 * from the same reply.
 */
#include "net/replies/EventGuildRecruit.h"

#include "player/records/FieldReader.h"

namespace VL::API {

EventGuildRecruit::JoinRequest::JoinRequest(const Json& context) {
  VL_READ_FIELDS(context, user_id, name, last_login, leader_character_id, total_power);
  FieldReader(context).Required("created_at", created_at);
}

// PlayerListing reads its part of the row first, whereas a join request has no base and reads
// everything itself.
EventGuildRecruit::InviteRequests::InviteRequests(const Json& context) : PlayerListing(context) {
  VL_READ_FIELDS(context, last_login);
  FieldReader(context).Required("created_at", created_at);
}

EventGuildRecruit::EventGuildRecruit(const Json& context) : MoveRegulation(context) {
  VL_READ_FIELDS(context, join_requests, invite_requests);
}

}  // namespace VL::API
