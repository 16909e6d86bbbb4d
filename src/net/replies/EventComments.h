#pragma once

#include <string>

#include "base/DateTime.h"
#include "base/Json.h"

namespace VL::API {

/// One comment of the guild board or of a personal board.
struct EventComments {
  EventComments() = default;
  explicit EventComments(const Json& context);

  int id = 0;
  int comment_type = 0;  ///< 1 a text, 2 a stamp that `comment` names.
  int user_id = 0;       ///< The writer.
  std::string name;
  int favorite_character_id = 0;
  std::string comment;
  DateTime created_at;
  int can_delete = 0;
};

}  // namespace VL::API
