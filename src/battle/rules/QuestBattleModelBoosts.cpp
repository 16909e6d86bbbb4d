/*
 * Looks after the boosts of both sides, from the roll to the last turn of their effect. Rolled
 * boosts wait in a window that moves on by one slot a turn; the one that arrives at `THIS_TURN`
 * joins its side's list. `FireBoosts` plays those lists and drops what has run out, while
 * `GetBoostValue` reads them for lasting effects. The boost ranks changed here feed the roll for
 * the window's last slot.
 */
#include <algorithm>

#include "battle/rules/QuestBattleModel.h"

namespace VL {
namespace {

constexpr int FALL_POINTS = -200;
constexpr int CRUSH_POINTS = -100;

/// The whole part of that many percent.
template <class Number>
Number Share(Number maximum, int percent) {
  // 15 percent of 250 is 37.5, which gives 37.
  return static_cast<Number>(static_cast<int>(static_cast<float>(maximum) * static_cast<float>(percent) * 0.01f));
}

// Kinds that are not listed do nothing at this moment. Tension stops at its maximum: 90 of 100
// raised by 20 percent ends at 100.
void BoostMember(QuestCharacterParam& member, EBoostTurnEffectType type, int percent) {
  QuestPlayerParam& player = *member._player;
  switch (type) {
    case EBoostTurnEffectType::HP_HEAL: return member.Heal(Share(member.HP_MAX, percent));
    case EBoostTurnEffectType::ST_HEAL: return member.AddPlayerST(Share(player.ST_MAX, percent));
    case EBoostTurnEffectType::DYNAMIS_HEAL: return player.AddDynamisGauge(Share(player.MAX_DYNAMIS_GAUGE, percent));
    case EBoostTurnEffectType::TENSION_UP:
      player.TENSION = std::min(player.TENSION + Share(player.TENSION_MAX, percent), player.TENSION_MAX);
      return;
    default: return;
  }
}

// Here the value is a plain amount, not a percentage. A stun of 30 healed by 50 stops at 0, and
// rage rises only for enemies that have `RageEnable`.
void BoostEnemy(QuestEnemyParam& enemy, EBoostTurnEffectType type, int amount) {
  if (type == EBoostTurnEffectType::ENEMY_STUN_HEAL) enemy.STUN = std::max(enemy.STUN - amount, 0);
  if (type == EBoostTurnEffectType::ENEMY_RAGE_UP && enemy.RageEnable) {
    enemy.RAGE = std::min(enemy.RAGE + amount, enemy.RAGE_MAX);
  }
}

}  // namespace

// The callback runs before the rank changes, so a listener that reads the rank still sees the old
// one. Losses are not announced, and the rank may drop below 0.
void QuestBattleModel::AddPlayerBoostPoint(int pt) {
  if (pt > 0) onBoostPointGained();
  _battleData._playerBoostRank += pt;
}

// Nothing remembers that a penalty was charged, so each further call for the same fallen member
// costs another 200 points. The two checks are independent of each other.
void QuestBattleModel::ChargeBoostPenalties(const QuestCharacterParam& target) {
  if (target._player && target.HP == 0) AddPlayerBoostPoint(FALL_POINTS);
  if (CommandRules::IsDynamisSpent(target)) AddPlayerBoostPoint(CRUSH_POINTS);
}

// Boosts of the same kind do not add up: 10 and 30 give 30. Without a match the result is 0.
float QuestBattleModel::GetBoostValue(Side side, EBoostTurnEffectType type) const {
  int strongest = 0;
  for (const BoostTurnParam& boost : side == Side::Player ? _battleData._playerBoost : _battleData._enemyBoost) {
    if (boost.GetEffect() == type) strongest = std::max(strongest, boost.GetValue1());
  }
  return static_cast<float>(strongest);
}

void QuestBattleModel::FillBoostWindow() {
  int turn = 0;
  for (auto& boost : _battleData._boostTurnData)
    boost = _battleData._boostTurn.GetBoostTurnParam(turn++, 0, 0, GetRandom());
}

void QuestBattleModel::AdvanceBoostWindow() {
  BoostWindow& window = _battleData._boostTurnData;
  // Shifting comes first, so that `THIS_TURN` holds the boost of the turn now starting. The last
  // slot is left over from the shift and is filled anew below.
  std::shift_left(window.begin(), window.end(), 1);
  if (const auto& boost = window[QuestBattleData::THIS_TURN]) {
    if (boost->boost_target == BoostTurnParam::BoostTarget::Player) _battleData._playerBoost.push_back(*boost);
    if (boost->boost_target == BoostTurnParam::BoostTarget::Enemy) _battleData._enemyBoost.push_back(*boost);
  }
  // If the window had 5 slots with `THIS_TURN` at 1, turn 3 would show up to turn 3 + 5 - 1 - 1 =
  // 6. `_turnCount` must already stand at the new turn.
  const int lastTurnShown = _battleData._turnCount + static_cast<int>(window.size()) - 1 - QuestBattleData::THIS_TURN;
  window.back() = _battleData._boostTurn.GetBoostTurnParam(lastTurnShown, _battleData._playerBoostRank,
                                                           _battleData._enemyBoostRank, GetRandom());
}

std::optional<BoostTurnParam> QuestBattleModel::CriticalChainComplete() {
  // This overwrites what was foreseen for the next turn, and rolls with both ranks at 0. It takes
  // effect when `AdvanceBoostWindow` moves the slot on.
  return _battleData._boostTurnData[QuestBattleData::NEXT_TURN] =
             _battleData._boostTurn.GetBoostTurnParam(_battleData._turnCount + 1, 0, 0, GetRandom());
}

void QuestBattleModel::FireBoosts() {
  for (std::vector<BoostTurnParam>* boosts : {&_battleData._playerBoost, &_battleData._enemyBoost}) {
    // A boost fires before its turn is counted, so even one with a single turn left still works.
    // Ended ones are erased after the loop, since erasing inside it would upset the iteration.
    for (BoostTurnParam& boost : *boosts) {
      CallBoostEvent(boost);
      boost.TurnCount();
    }
    std::erase_if(*boosts, std::mem_fn(&BoostTurnParam::IsEnd));
  }
}

// The kind of boost decides whom it helps, whichever side rolled it.
void QuestBattleModel::CallBoostEvent(const BoostTurnParam& boost) {
  const EBoostTurnEffectType type{boost.GetEffect()};
  for (const CombatantPtr& member : GetMemberCharacter()) BoostMember(*member, type, boost.GetValue1());
  for (const CombatantPtr& enemy : GetEnemy()) BoostEnemy(*enemy->_enemy, type, boost.GetValue1());
}

}  // namespace VL
