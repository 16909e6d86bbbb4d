/*
 * Answers small questions about battle rows: the value of one element, whether a quest skill is a
 * normal attack, and the Japanese label of an arena role.
 */
#include "master/formulas/BattleFormulas.h"

#include "master/Records.h"

namespace VL {
namespace {

// Takes any row with the four element columns, so three record types share one switch and a change
// here reaches all three `GetElementValue` functions.
template <class Row>
float ElementOf(const Row& row, int element) {
  switch (static_cast<EEffectElement>(element)) {
    case EEffectElement::FIRE: return static_cast<float>(row.fire);
    case EEffectElement::THUNDER: return static_cast<float>(row.thunder);
    case EEffectElement::WATER: return static_cast<float>(row.water);
    case EEffectElement::EARTH: return static_cast<float>(row.earth);
    default: return 0.0f;
  }
}

}  // namespace

float ExStructCharacterElement::GetElementValue(const StructCharacterElement& st, int element) {
  return ElementOf(st, element);
}

float ExStructDynamis::GetElementValue(const StructDynamis& st, int element) { return ElementOf(st, element); }

float ExStructEnemyElement::GetElementValue(const StructEnemyElement& st, int element) {
  return ElementOf(st, element);
}

bool ExStructSkillQuest::IsNormalAttack(const StructSkillQuest& st) {
  return st.category == EQuestSkillCategory::NORMAL_ATTACK || st.category == EQuestSkillCategory::DYNAMIS_PASSIVE;
}

// A role that is neither front nor back gives an empty label.
std::string ExStructSkillGvg::GetRoleName(const StructSkillGvg& st) {
  if (st.role == EGvgRole::FRONT) return "前衛";
  if (st.role == EGvgRole::BACK) return "後衛";
  return "";
}

}  // namespace VL
