/*
 * Builds one page of player search results, with the move regulation taken from the same map.
 */
#include "net/replies/EventSearchUser.h"

#include "player/records/FieldReader.h"

namespace VL::API {

EventSearchUser::Users::Users(const Json& context) : PlayerListing(context) {
  VL_READ_FIELDS(context, is_requesting_join);
  // Replaces the arena entries that the base constructor read, so an entry of 2 counts as taking
  // part.
  ReadNonZero(context);
}

EventSearchUser::EventSearchUser(const Json& context) : MoveRegulation(context) {
  VL_READ_FIELDS(context, is_next);
  FieldReader(context).Required("users", users);
}

}  // namespace VL::API
