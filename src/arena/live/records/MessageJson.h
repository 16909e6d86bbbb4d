#pragma once

#include <string>

#include "base/DateTime.h"
#include "base/Json.h"

namespace VL::Events {

/// One line of the arena's chat.
struct MessageJson {
  MessageJson() = default;
  explicit MessageJson(const Json& map);

  int id = 0;
  int type = 0;  ///< 1 a comment, 2 a stamp
  int user_id = 0;
  std::string name;
  std::string message;
  DateTime posted_at;
};

}  // namespace VL::Events
