/*
 * Describes one followed player as plain values, built from JSON or field by field.
 */
#pragma once

#include <string>

#include "base/Json.h"

namespace VL {

/// A followed player.
struct follow_list {
  follow_list() = default;
  explicit follow_list(const Json& context);
  follow_list(int userID, std::string userName, int favCharaID, int totalPower, std::string lastLogin);

  int user_id = 0;
  std::string name;
  int favorite_character_id = 0;
  int total_power = 0;
  // Kept as text, so it must be parsed before it is compared as a time.
  std::string last_login;
};

}  // namespace VL
