#pragma once

#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Json.h"

namespace VL::API {

/// Guild recruiting as a player without a guild sees it.
struct user_recruit {
  /// A guild that the player has asked to join, or that has invited the player.
  struct RequestData {
    RequestData() = default;
    explicit RequestData(const Json& context);

    int guild_id = 0;
    std::string name;
    int lv = 0;
    int rank = 0;
    bool entry_12 = false;  ///< The arena time slots that the guild takes part in.
    bool entry_21 = false;
    bool entry_23 = false;
    int mood = 0;
    int experience = 0;
    int role = 0;
    int auto_join = 0;
    std::string comment;
    int user_id = 0;
    std::string user_name;
    int favorite_character_id = 0;
    DateTime created_at;
  };

  struct Recruit {
    Recruit() = default;
    explicit Recruit(const Json& context);

    std::vector<RequestData> join_requests;
    std::vector<RequestData> invite_requests;
    bool is_recruiting = false;
    int move_limitation = 0;
    std::string regulation_message;
  };
};

}  // namespace VL::API
