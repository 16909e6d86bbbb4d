#include "net/replies/EventComments.h"

#include "player/records/FieldReader.h"

namespace VL::API {

EventComments::EventComments(const Json& context) {
  VL_READ_FIELDS(context, id, comment_type, name, favorite_character_id, comment, created_at, can_delete);
  const FieldReader read(context);
  // On a personal board "user_id" is the board's owner.
  read(context.contains("post_user_id") ? "post_user_id" : "user_id", user_id);
}

}  // namespace VL::API
