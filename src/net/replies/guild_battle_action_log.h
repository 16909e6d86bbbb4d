#pragma once

#include <string>
#include <vector>

#include "base/Json.h"

namespace VL::API {

/// The reply of "/guild_battle/action_log": one round of a past arena battle.
struct guild_battle_action_log {
  struct ActionLog {
    ActionLog() = default;
    explicit ActionLog(const Json& context);

    int user_id = 0;
    std::string name;
    int leader_character_id = 0;
    int skill_id = 0;
    int guild_id = 0;
    std::string timestamp;
    std::string message;
  };

  guild_battle_action_log() = default;
  explicit guild_battle_action_log(const Json& context);

  std::vector<ActionLog> action_logs;
};

}  // namespace VL::API
