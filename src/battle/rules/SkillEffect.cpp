#include "battle/rules/SkillEffect.h"

#include "master/DBManager.h"

namespace VL {

std::array<SkillEffect, 3> SkillEffect::Of(const StructSkillQuest& s) {
  const StructSkillQuestLv& level = *DBManager::Inst().GetSkillQuestLv_skillID_LV(s.id, 1);
  const auto effect = [&](int type, int element, int target, int count, int value) {
    return SkillEffect{ESkillType{type},      element, ETarget{target}, ETargetSub::NONE,
                       std::to_string(count), value,   level.turn};
  };
  return {effect(s.effect_type_1, s.effect_element_1, s.effect_target_1, s.effect_target_num_1, level.value_1),
          effect(s.effect_type_2, s.effect_element_2, s.effect_target_2, s.effect_target_num_2, level.value_2),
          effect(s.effect_type_3, s.effect_element_3, s.effect_target_3, s.effect_target_num_3, level.value_3)};
}

std::array<SkillEffect, 3> SkillEffect::Of(const StructEnemySkill& s) {
  const auto effect = [&](int type, int element, int target, int sub, const std::string& count, int value) {
    return SkillEffect{ESkillType{type}, element, ETarget{target}, ETargetSub{sub}, count, value, s.turn};
  };
  return {effect(s.effect_type_1, s.effect_element_1, s.effect_target_1, s.effect_target_sub_1, s.effect_target_num_1,
                 s.effect_value_1),
          effect(s.effect_type_2, s.effect_element_2, s.effect_target_2, s.effect_target_sub_2, s.effect_target_num_2,
                 s.effect_value_2),
          effect(s.effect_type_3, s.effect_element_3, s.effect_target_3, s.effect_target_sub_3, s.effect_target_num_3,
                 s.effect_value_3)};
}

int HealAmount(ESkillType type, int value, int maxHP) {
  return IsRateHeal(type) ? static_cast<int>(static_cast<float>(maxHP) * static_cast<float>(value) / 100) : value;
}

}  // namespace VL
