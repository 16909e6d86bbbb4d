/*
 * Runs an enemy's stun and rage gauges. Each fills through its own method until it reaches its
 * maximum, which draws a number of turns, may enlarge the gauge and starts the state;
 * `CountDownStunAndRage` ends it and empties the gauge. The two affect each other: a rage drains
 * the stun gauge, and the end of a stun adds a little rage.
 */
#include "player/combat/QuestEnemyParam.h"

#include <algorithm>
#include <cmath>

#include "master/DBManager.h"
#include "player/RequiredRow.h"
#include "player/combat/CountText.h"

namespace VL {
namespace {

/// A gauge of this size marks an enemy that has no such gauge.
constexpr int NO_GAUGE = -1;
/// How many stuns and rages may still enlarge their gauge.
constexpr int MAX_STUN_GROWTH = 6;
constexpr int MAX_RAGE_GROWTH = 4;
constexpr int RAGE_ACTION_POINTS = 1000;
constexpr float STUN_LOST_IN_RAGE = 0.3f;
constexpr float RAGE_GAINED_AFTER_STUN = 0.01f;

// Cuts off the fraction: 0.01 of 150 is 1.
int ShareOf(int maximum, float share) { return static_cast<int>(static_cast<float>(maximum) * share); }

}  // namespace

QuestEnemyParam::QuestEnemyParam(int id, int eap) : ENEMY_ID(id) {
  // `GetStruct` looks the row up by `ENEMY_ID`, which must therefore be set before this call.
  const StructEnemy& enemy = GetStruct();
  ENEMY_NAME = enemy.name;
  SCALE = static_cast<float>(enemy.image_size) / 100;
  STUN_MAX = enemy.max_stan_first;
  StunEnable = STUN_MAX != NO_GAUGE;
  EAP = eap + enemy.eap_first;
  RAGE_TYPE = enemy.rage_type;
  RAGE_MAX = enemy.max_rage_first;
  // A rage needs both a type, whose row supplies its bonuses, and a gauge.
  RageEnable = RAGE_TYPE != 0 && RAGE_MAX != NO_GAUGE;
  EVASION = enemy.evasion;
}

const StructEnemy& QuestEnemyParam::GetStruct() const {
  const StructEnemy* enemy = DBManager::Inst().GetEnemy_ID(ENEMY_ID);
  if (!enemy) throw std::runtime_error(fmt::format("Enemy ID({}) is undefined.", ENEMY_ID));
  return *enemy;
}

const StructEnemyRageType& QuestEnemyParam::GetRageType() const {
  return RequiredRow(DBManager::Inst().GetEnemyRageType_ID(RAGE_TYPE), "m_enemy_rage_type", RAGE_TYPE);
}

int QuestEnemyParam::GetEvasion() const {
  if (!IsRage()) return EVASION;
  const float factor = static_cast<float>(GetRageType().evasion_rate) * 0.01f + 1;
  // Rounds down: an evasion of 10 with a rate of 25 gives 12.5 and so 12.
  return static_cast<int>(std::floor(static_cast<float>(EVASION) * factor));
}

bool QuestEnemyParam::AddStun(int stun, RandomSource& random) {
  // Stun dealt during a stun is discarded, so it neither prolongs the stun nor counts towards the
  // next.
  if (!StunEnable || IsStun()) return false;
  STUN += stun;
  if (STUN < STUN_MAX) return false;

  const StructEnemy& enemy = GetStruct();
  const int turns = DrawCount(enemy.down_turn, random);
  if (turns >= 1 && STUN_NUM <= MAX_STUN_GROWTH) STUN_MAX += enemy.max_stan_correct;
  STUN_TURN = turns + 1;  // The end of this very turn counts one off.
  STUN_FIRE = true;
  return true;
}

bool QuestEnemyParam::AddRage(int rage, RandomSource& random) {
  if (!RageEnable || IsRage()) return false;
  RAGE += rage;
  if (RAGE < RAGE_MAX) return false;

  // The points are added when a rage begins, and `CountDownStunAndRage` does not take them back.
  EAP += RAGE_ACTION_POINTS;
  DrainStun(STUN_LOST_IN_RAGE);
  const StructEnemy& enemy = GetStruct();
  const int turns = DrawCount(enemy.rage_turn, random);
  if (turns >= 1 && RAGE_NUM <= MAX_RAGE_GROWTH) RAGE_MAX += enemy.max_rage_correct;
  // One turn extra for the same reason as in `AddStun`: a draw of 0 still sets 1, and the rage
  // lasts until the next countdown.
  RAGE_TURN = turns + 1;
  RAGE_FIRE = true;
  return true;
}

void QuestEnemyParam::DrainStun(float shareOfMax) { STUN = std::max(STUN - ShareOf(STUN_MAX, shareOfMax), 0); }

void QuestEnemyParam::CountDownStunAndRage() {
  // Rage comes first, so that when both states end in the same call, the rage gained from the stun
  // below is not wiped out.
  if (RAGE_TURN > 0 && --RAGE_TURN == 0) RAGE = 0;
  if (STUN_TURN > 0 && --STUN_TURN == 0) {
    STUN = 0;
    if (RageEnable) RAGE += ShareOf(RAGE_MAX, RAGE_GAINED_AFTER_STUN);
  }
}

}  // namespace VL
