#pragma once

#include <string>

#include "base/Json.h"

namespace VL::API {

/// The reply of "/user/index": a player's profile.
struct EventUserTop {
  /// Also read by itself, from the replies of "/user/search" and "/user/edit".
  struct UserStatus {
    UserStatus() = default;
    explicit UserStatus(const Json& context);

    int id = 0;
    std::string name;
    int favorite_character_id = 0;
    int title_id = 0;
    std::string comment;
  };

  struct Guild {
    Guild() = default;
    explicit Guild(const Json& context);

    int id = 0;
    std::string name;
    int rank = 0;
  };

  EventUserTop() = default;
  explicit EventUserTop(const Json& context);

  UserStatus user_status;
  Guild guild;
  int total_power = 0;
  int total_win_count = 0;
  int title_count = 0;
  int can_follow = 0;
  int can_invite_request = 0;
};

}  // namespace VL::API
