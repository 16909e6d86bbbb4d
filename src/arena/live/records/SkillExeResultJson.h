/*
 * Holds a skill's outcome on three levels: the skill, the targets it reached and the effects on
 * each target. Every level has a constructor that reads its own JSON map.
 */
#pragma once

#include <vector>

#include "base/Json.h"

namespace VL::Events {

/// What one skill did, target by target.
struct SkillExeResultJson {
  struct Result {
    struct Effect {
      Effect() = default;
      explicit Effect(const Json& map);

      int effect_id = 0;
      int effect_value = 0;
    };

    Result() = default;
    explicit Result(const Json& map);

    int user_id = 0;
    int role = 0;
    std::vector<Effect> effects;
  };

  SkillExeResultJson() = default;
  explicit SkillExeResultJson(const Json& map);

  int skill_id = 0;
  int character_id = 0;
  // Belongs to the skill as a whole and is read separately from the effect_id of each target's
  // effects.
  int effect_id = 0;
  std::vector<Result> results;
};

}  // namespace VL::Events
