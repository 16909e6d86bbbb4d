#pragma once

#include "player/combat/Header.h"

namespace VL {

/// An ailment on a combatant. Both ways of making one throw for an id without a master row.
struct QuestAilment {
  static QuestAilment Inflicted(int uid, int side, int type, int id);
  /// One carried over from an earlier battle of the quest. It counts as the enemy's doing.
  static QuestAilment Restored(int uid, int id, int turn);

  Header HEADER;
  int SIDE = 0;   ///< The `QuestCharacterParam::Side` that inflicted it.
  int TYPE = 0;   ///< An `EEffectElement`.
  int ID = 0;     ///< A row of `m_skill_quest_status_ailment`.
  int VALUE = 0;  ///< Percent.
  int TURN = 0;   ///< Turns left.
};

}  // namespace VL
