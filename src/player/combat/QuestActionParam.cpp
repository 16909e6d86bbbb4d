/*
 * Fills the target lists of an action's effects and defines the JSON forms of the action and of
 * the item report.
 */
#include "player/combat/QuestActionParam.h"

#include "player/StoredForm.h"

namespace VL {

// Appends to all five lists at once, so that one index keeps meaning the same target in each.
void QuestActionParam::Effects::AddTarget(int target, int value, EValueType valueType, int stun, int rage) {
  TARGET.push_back(target);
  VALUE.push_back(value);
  VALUE_TYPE.push_back(valueType);
  STUN.push_back(stun);
  RAGE.push_back(rage);
}

VL_STORED_FORM(QuestActionParam::Effects, TYPE, ELEMENT, TARGET, VALUE, TURN, VALUE_TYPE, STUN, RAGE)
VL_STORED_FORM(QuestActionParam, ACT_TYPE, ID, SKILL_ID, NAME, UP_TENSION, EFFECTS, BOOST)

void to_json(Json& json, const QuestActionParamJson& record) {
  json = {{"item_id", record.item_id}, {"character_id", record.character_id}};
}

}  // namespace VL
