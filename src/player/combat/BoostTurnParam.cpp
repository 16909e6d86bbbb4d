/*
 * Fills a boost from its master row, builds the path of its icon and counts its turns. The stored
 * form includes the turns already counted, so a restored boost resumes where it was.
 */
#include "player/combat/BoostTurnParam.h"

#include "master/DBManager.h"
#include "player/StoredForm.h"

namespace VL {

BoostTurnParam::BoostTurnParam(BoostTarget target, int rank, const StructBoostTurnEffect& effect)
    : boost_target(target),
      boost_rank(rank),
      effect_type(effect.effect_type),
      effect_value_1(effect.effect_value_1),
      effect_value_2(effect.effect_value_2),
      name(effect.name) {}

std::string BoostTurnParam::GetEffectImagePath() const {
  return effect_type == 0 ? "" : "Textures/ui/quest_battle/boost_icon_" + std::to_string(effect_type);
}

void BoostTurnParam::TurnCount() {
  // The increment comes first: a duration of 3 ends on the third call, and one of 0 or 1 on the
  // first.
  if (++effect_turn >= effect_value_2) isEnd = true;
}

VL_STORED_FORM(BoostTurnParam, boost_target, boost_rank, effect_type, effect_value_1, effect_value_2, name, effect_turn,
               isEnd)

}  // namespace VL
