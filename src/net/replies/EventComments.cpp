#include "net/replies/EventComments.h"

#include "net/replies/ReplyReader.h"

namespace VL::API {

EventComments::EventComments(const Json& context) {
  const ReplyReader read(context);
  read("id", id);
  read("comment_type", comment_type);
  read("name", name);
  read("favorite_character_id", favorite_character_id);
  read("comment", comment);
  read("created_at", created_at);
  read("can_delete", can_delete);
  // On a personal board "user_id" is the board's owner.
  read(context.contains("post_user_id") ? "post_user_id" : "user_id", user_id);
}

}  // namespace VL::API
