/*
 * Reads a profile whose user and guild parts are built by their own constructors.
 */
#include "net/replies/EventUserTop.h"

#include "player/records/FieldReader.h"

namespace VL::API {

// Expects the map of the user itself, not the reply around it, so other replies can share it.
EventUserTop::UserStatus::UserStatus(const Json& context) {
  VL_READ_FIELDS(context, id, name, favorite_character_id, title_id, comment);
}

EventUserTop::Guild::Guild(const Json& context) { VL_READ_FIELDS(context, id, name, rank); }

EventUserTop::EventUserTop(const Json& context) {
  VL_READ_FIELDS(context, user_status, guild, total_power, total_win_count, title_count, can_follow,
                 can_invite_request);
}

}  // namespace VL::API
