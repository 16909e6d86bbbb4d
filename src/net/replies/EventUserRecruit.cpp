/*
 * Fills the player's recruiting state, where both request lists hold the same kind of guild
 * listing.
 */
#include "net/replies/EventUserRecruit.h"

#include "player/records/FieldReader.h"

namespace VL::API {

EventUserRecruit::EventUserRecruit(const Json& context) {
  VL_READ_FIELDS(context, join_requests, invite_requests, move_limitation, regulation_message, is_recruiting);
}

}  // namespace VL::API
