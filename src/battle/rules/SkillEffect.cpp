/*
 * Brings the skill rows of party members and enemies into one form, so that targeting and value
 * rules need not know whose skill it is. A party member's values and duration come from the
 * level-1 row found by FirstLevel, an enemy's from the skill row itself.
 */
#include "battle/rules/SkillEffect.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "master/DBManager.h"

namespace VL {

const StructSkillQuestLv& SkillEffect::FirstLevel(int skillID) {
  // Static, because callers receive a reference that must outlive the call.
  static const StructSkillQuestLv NONE{};
  if (const StructSkillQuestLv* level = DBManager::Inst().FindSkillQuestLv_skillID_LV(skillID, 1)) return *level;
  LogError(fmt::format("questSkillLv is noData : {} Lv1", skillID));
  return NONE;
}

std::array<SkillEffect, 3> SkillEffect::Of(const StructSkillQuest& s) {
  const StructSkillQuestLv& level = FirstLevel(s.id);
  const auto effect = [&](int type, int element, int target, int count, int value) {
    // The initializers go by position, so they must follow the order of SkillEffect's fields. The
    // count becomes text because enemy skills give theirs as text, and there is no sub-target to
    // pass on.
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
  // A rate of 25 on 350 maximum HP gives 87.5, which is cut to 87. Multiplying as float before
  // dividing keeps the fraction until then.
  return IsRateHeal(type) ? static_cast<int>(static_cast<float>(maxHP) * static_cast<float>(value) / 100) : value;
}

}  // namespace VL
