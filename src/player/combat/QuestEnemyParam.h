#pragma once

#include <string>

#include "base/OrderedMap.h"

namespace VL {

class RandomSource;
struct StructEnemy;
struct StructEnemyRageType;

/// What only an enemy has in battle: its stun and rage gauges and the state of its action deck.
struct QuestEnemyParam {
  QuestEnemyParam() = default;
  /// Throws for an id without a master row.
  QuestEnemyParam(int id, int eap);

  const StructEnemy& GetStruct() const;
  const StructEnemyRageType& GetRageType() const;
  /// Percent; higher during a rage.
  int GetEvasion() const;
  bool IsStun() const { return STUN_TURN != 0; }
  bool IsRage() const { return RAGE_TURN != 0; }

  // The rules of the gauges, which the combatant applies. The first two say whether a stun or a rage began.
  bool AddStun(int stun, RandomSource& random);
  bool AddRage(int rage, RandomSource& random);
  void DrainStun(float shareOfMax);
  void CountDownStunAndRage();

  int ENEMY_ID = 0;
  std::string ENEMY_NAME;
  float SCALE = 0;
  int ACTION_ID = 0;
  OrderedMap<int, int> REMAIN_COUNT;  ///< Draws left per entry of the current action deck.
  int TOTAL_COUNT = 0;
  bool STUN_FIRE = false;  ///< A stun has just begun; the screen clears this once it has shown it.
  int STUN = 0;
  int STUN_MAX = 0;
  int STUN_NUM = 0;
  int STUN_TURN = 0;
  bool StunEnable = false;
  int EAP = 0;             ///< Action points: they select the decks that the enemy may use.
  bool RAGE_FIRE = false;  ///< Like `STUN_FIRE`.
  int RAGE_TYPE = 0;
  int RAGE = 0;
  int RAGE_MAX = 0;
  int RAGE_NUM = 0;
  int RAGE_TURN = 0;
  bool RageEnable = false;
  int EVASION = 0;
};

}  // namespace VL
