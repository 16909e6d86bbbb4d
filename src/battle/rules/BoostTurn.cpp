/*
 * Decides whether a turn brings a boost, for which side, and with what effect. Init turns the
 * master rows of one schedule into stretches of turns. GetBoostTurnParam finds the stretch for a
 * turn, rolls for the side, looks up the rank that this side's points reach, and rolls again among
 * that rank's effects. If any of these steps finds nothing, the turn has no boost, and the other
 * side does not get the chance instead.
 */
#include "battle/rules/BoostTurn.h"

#include <algorithm>

#include "base/IEnumerableExtention.h"
#include "base/Random.h"
#include "base/Strings.h"
#include "master/DBManager.h"
#include "player/StoredForm.h"

namespace VL {
namespace {

/// From 1 to 99.
int RollRate(RandomSource& random) { return random.Range(1, 100); }

/// A ladder's ranks, from the lowest.
Rows<StructBoostTurnDetail> GetBoostDetailList(int ladderID) {
  if (ladderID == 0) return {};
  return OrderByNum(DBManager::Inst().GetBoostTurnDetail_ID(ladderID), &StructBoostTurnDetail::point);
}

// Relies on the ascending order of the list, where the last match is the highest: with ranks at
// 10, 30 and 60 points, 45 points reach the one at 30. Points below the first rank give null.
const StructBoostTurnDetail* RankReached(int ladderID, int pt) {
  const StructBoostTurnDetail* reached = nullptr;
  for (const auto* rank : GetBoostDetailList(ladderID)) {
    if (rank->point <= pt) reached = rank;
  }
  return reached;
}

}  // namespace

const StructBoostTurnDetail* BoostTurnInfo::GetPlayerBoostEffect(int pt) const {
  return RankReached(playerBoostDetailID, pt);
}

const StructBoostTurnDetail* BoostTurnInfo::GetEnemyBoostEffect(int pt) const {
  return RankReached(enemyBoostDetailID, pt);
}

void BoostTurn::Init(int boostID) {
  _boostList.clear();
  for (const StructBoostTurn* row : DBManager::Inst().GetBoostTurn_ID(boostID)) {
    // The end is exclusive: "3:6" covers turns 3, 4 and 5, while "8" alone covers turn 8 and all
    // later ones.
    const std::vector<std::string> turns = Strings::Split(row->turn_count, ":");
    _boostList.push_back({.turnSt = Strings::ParseInt(turns.at(0)),
                          .turnEd = turns.size() > 1 ? Strings::ParseInt(turns[1]) : BoostTurnInfo::NO_END,
                          .playerRate = row->player_rate,
                          .enemyRate = row->enemy_rate,
                          .playerBoostDetailID = row->player_boost_turn_detail_id,
                          .enemyBoostDetailID = row->enemy_boost_turn_detail_id});
  }
}

std::optional<BoostTurnParam> BoostTurn::GetBoostTurnParam(int turn, int playerPt, int enemyPt,
                                                           RandomSource& random) const {
  // Where stretches overlap, the first in the list wins.
  const auto info = std::ranges::find_if(_boostList, [&](const BoostTurnInfo& row) { return row.Covers(turn); });
  if (info == _boostList.end()) return std::nullopt;

  // One roll serves both sides, so they can't both get a boost. With rates of 30 and 20, a roll of
  // 1 to 30 is the party's, 31 to 50 the enemies', and 51 to 99 nobody's.
  const int roll = RollRate(random);
  const bool isForParty = roll <= info->playerRate;
  if (!isForParty && roll > info->playerRate + info->enemyRate) return std::nullopt;

  const auto* rank = isForParty ? info->GetPlayerBoostEffect(playerPt) : info->GetEnemyBoostEffect(enemyPt);
  const auto* effect = rank ? GetBoostTurnEffect(*rank, random) : nullptr;
  if (!effect) return std::nullopt;
  using BoostTarget = BoostTurnParam::BoostTarget;
  return BoostTurnParam(isForParty ? BoostTarget::Player : BoostTarget::Enemy, rank->no, *effect);
}

const StructBoostTurnEffect* BoostTurn::GetBoostTurnEffect(const StructBoostTurnDetail& rank, RandomSource& random) {
  if (rank.boost_turn_action_id == 0) return nullptr;
  const DBManager& db = DBManager::Inst();
  int roll = RollRate(random);
  for (const auto* candidate :
       OrderByNum(db.GetBoostTurnAction_ID(rank.boost_turn_action_id), &StructBoostTurnAction::no)) {
    // Each candidate takes a slice of the roll as wide as its rate. With rates of 40 and 35, a
    // roll of 60 leaves 20 after the first and -15 after the second, which is chosen. A roll above
    // the sum of the rates, here 76 or more, gives no effect.
    roll -= candidate->rate;
    if (roll <= 0) return db.GetBoostTurnEffect_ID(candidate->boost_tuen_effect_id);
  }
  return nullptr;
}

VL_STORED_FORM(BoostTurnInfo, turnSt, turnEd, playerRate, enemyRate, playerBoostDetailID, enemyBoostDetailID)
VL_STORED_FORM(BoostTurn, _boostList)

}  // namespace VL
