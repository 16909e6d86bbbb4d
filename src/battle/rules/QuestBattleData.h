#pragma once

#include <array>
#include <optional>
#include <vector>

#include "base/OrderedMap.h"
#include "battle/rules/BoostTurn.h"
#include "player/combat/Combatants.h"
#include "player/combat/QuestCharacterParam.h"
#include "player/combat/Roster.h"

namespace VL {

/// The boosts of four turns in a row; a turn may have none.
using BoostWindow = std::array<std::optional<BoostTurnParam>, 4>;

/// All that changes in a battle. Its JSON form is the resume file.
struct QuestBattleData final : Combatants {
  // The values of `EscapeSetting`.
  static constexpr int ESCAPE_ALLOWED = 0;
  static constexpr int ESCAPE_FORBIDDEN = 1;
  static constexpr int BOSS = 2;

  // Places in `_boostTurnData`.
  static constexpr int THIS_TURN = 1;
  static constexpr int NEXT_TURN = 2;

  const QuestCharacterParam* GetBattleStatus(int id) const override { return Find(id).get(); }
  /// Null for an id that nobody has.
  CombatantPtr Find(int id) const;
  /// Null for someone who is not in this battle's party.
  CombatantPtr FindMember(int characterID, bool isGuest) const;
  /// Writes the party's HP, places and ailments, and the item stock, back into the quest in progress.
  void Reflection() const;
  /// Whether a record read back from the resume file holds together: each combatant is one party member or one enemy
  /// of the group, and the turn order, the front and the falls name only those who are in the battle.
  bool IsWhole() const;

  Roster _htChara;                   ///< In order of entry, which settles ties in the turn order.
  OrderedMap<int, bool> _htDeadMan;  ///< Whose fall has been reported.
  int _turnCount = 0;
  std::vector<int> _turnSet;    ///< Who is still to act in this turn; the first is acting now.
  std::vector<int> _battleAll;  ///< Who is still standing at the front.
  int _playerBoostRank = 0;     ///< Points, from which a rank is looked up.
  int _enemyBoostRank = 0;
  BoostTurn _boostTurn;
  std::vector<BoostTurnParam> _playerBoost;  ///< In force.
  std::vector<BoostTurnParam> _enemyBoost;
  BoostWindow _boostTurnData;
  int _questID = 0;
  int _stepID = 0;
  int EscapeSetting = ESCAPE_ALLOWED;
  OrderedMap<int, int> _itemDic;  ///< Item id to the amount left.
};

void to_json(Json& json, const QuestBattleData& record);
void from_json(const Json& json, QuestBattleData& record);

}  // namespace VL
