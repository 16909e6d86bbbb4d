#include "net/replies/EventUserRecruit.h"

#include "net/replies/ReplyReader.h"

namespace VL::API {

EventUserRecruit::EventUserRecruit(const Json& context) {
  const ReplyReader read(context);
  read("join_requests", join_requests);
  read("invite_requests", invite_requests);
  read("move_limitation", move_limitation);
  read("regulation_message", regulation_message);
  read("is_recruiting", is_recruiting);
}

}  // namespace VL::API
