#include "net/replies/EventSearchUser.h"

#include "net/replies/ReplyReader.h"

namespace VL::API {

EventSearchUser::Users::Users(const Json& context) : PlayerListing(context) {
  const ReplyReader read(context);
  read("is_requesting_join", is_requesting_join);
  ReadNonZero(context);
}

EventSearchUser::EventSearchUser(const Json& context) : MoveRegulation(context) {
  const ReplyReader read(context);
  read.Required("users", users);
  read("is_next", is_next);
}

}  // namespace VL::API
