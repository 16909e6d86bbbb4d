#pragma once

#include <string>

#include "base/Json.h"

namespace VL {

struct StructBoostTurnEffect;

/// A boost rolled for one side of a battle.
struct BoostTurnParam {
  enum class BoostTarget { NONE, Player, Enemy };

  BoostTurnParam() = default;
  BoostTurnParam(BoostTarget target, int rank, const StructBoostTurnEffect& effect);

  int GetEffect() const { return effect_type; }
  int GetValue1() const { return effect_value_1; }
  int GetValue2() const { return effect_value_2; }
  const std::string& GetDescriptionText() const { return name; }
  /// Empty for a boost without an effect.
  std::string GetEffectImagePath() const;
  /// Counts one turn of the boost's duration.
  void TurnCount();
  bool IsEnd() const { return isEnd; }

  BoostTarget boost_target = BoostTarget::NONE;
  int boost_rank = 0;
  int effect_type = 0;     ///< An `EBoostTurnEffectType`.
  int effect_value_1 = 0;  ///< Strength.
  int effect_value_2 = 0;  ///< Duration in turns.
  std::string name;
  int effect_turn = 0;
  bool isEnd = false;
};

void to_json(Json& json, const BoostTurnParam& record);
void from_json(const Json& json, BoostTurnParam& record);

}  // namespace VL
