#pragma once

#include <string>

#include "player/combat/Header.h"

namespace VL {

/// A buff or debuff on a combatant.
struct QuestBuffParam {
  QuestBuffParam() = default;
  QuestBuffParam(int uid, int type, int ele, int value, int turn);

  std::string GetBuffName() const;

  Header HEADER;
  int BUFF_TYPE = 0;     ///< An `ESkillType` from `ATTACK_BUFF` to `SUPPORT_DEBUFF`.
  int BUFF_ELEMENT = 0;  ///< An `EEffectElement`.
  int BUFF_VALUE = 0;    ///< Percent; positive for a debuff too.
  int BUFF_TURN = 0;     ///< Turns left.
};

}  // namespace VL
