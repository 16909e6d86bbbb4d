#pragma once

#include "base/Json.h"

namespace VL::Events {

/// A skill of a party or of a guardian, with how often it has been used this round.
struct ActiveSkillJson {
  ActiveSkillJson() = default;
  explicit ActiveSkillJson(const Json& map);

  int skillID = 0;
  int skillLv = 0;
  int useCount = 0;
  int characterID = 0;
  int use_st = 0;
};

}  // namespace VL::Events
