#pragma once

#include <optional>
#include <vector>

#include "base/Json.h"
#include "player/combat/BoostTurnParam.h"

namespace VL {

class RandomSource;
struct StructBoostTurnDetail;

/// A stretch of turns with each side's chance of a boost, and the ladder of ranks that its points climb.
struct BoostTurnInfo {
  static constexpr int NO_END = -1;

  bool Covers(int turn) const { return turnSt <= turn && (turnEd == NO_END || turn < turnEd); }
  /// The highest rank that the points reach, or null.
  const StructBoostTurnDetail* GetPlayerBoostEffect(int pt) const;
  const StructBoostTurnDetail* GetEnemyBoostEffect(int pt) const;

  int turnSt = 0;
  int turnEd = NO_END;  ///< The first turn that is no longer covered.
  int playerRate = 0;
  int enemyRate = 0;
  int playerBoostDetailID = 0;
  int enemyBoostDetailID = 0;
};

/// The boost schedule of one battle. A missing master row only means that no boost is rolled.
struct BoostTurn {
  void Init(int boostID);
  std::optional<BoostTurnParam> GetBoostTurnParam(int turn, int playerPt, int enemyPt, RandomSource& random) const;
  static const StructBoostTurnEffect* GetBoostTurnEffect(const StructBoostTurnDetail& rank, RandomSource& random);

  std::vector<BoostTurnInfo> _boostList;
};

void to_json(Json& json, const BoostTurn& record);
void from_json(const Json& json, BoostTurn& record);

}  // namespace VL
