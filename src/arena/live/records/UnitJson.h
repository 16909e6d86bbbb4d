#pragma once

#include <vector>

#include "arena/live/records/ActiveSkillJson.h"
#include "base/Json.h"

namespace VL::Events {

/// One party of the player's arena unit.
struct UnitJson {
  /// The battle screen's skill tabs.
  enum class SkillCategory { Regular = 0, Support = 1, Guardian = 2 };

  struct DynamisCharacter {
    DynamisCharacter() = default;
    explicit DynamisCharacter(const Json& value);

    int character_id = 0;
    int weapon_category = 0;
    int magic = 0;
    int mind = 0;
    int agility = 0;
    int luck = 0;
    int fire = 0;
    int thunder = 0;
    int water = 0;
    int earth = 0;
  };

  UnitJson() = default;
  /// Skills whose master row is missing are logged and left out.
  explicit UnitJson(const Json& map);

  /// Counts one use of the first matching skill of the tab and gives the new count; -1 when none matches or the tab
  /// has no list here.
  int UseSkill(int characterID, int skillID, SkillCategory skillCategory);
  /// A new round: every regular and support skill unused again.
  void ResetUseCount();

  int party_no = 0;
  int hp = 0;
  int st = 0;
  int role = 0;
  int attack = 0;
  int defense = 0;
  int magic_attack = 0;
  int magic_defense = 0;
  std::vector<int> character_ids;
  std::vector<ActiveSkillJson> regular_skills;
  std::vector<ActiveSkillJson> support_skills;
  std::vector<ActiveSkillJson> passive_skills;
  DynamisCharacter _dynamis_character;
};

}  // namespace VL::Events
