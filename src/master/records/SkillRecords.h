#pragma once

#include "master/records/MasterRecord.h"

namespace VL {

// clang-format off

// A skill of the quest battle, with up to three effects.
VL_MASTER_RECORD(StructSkillQuest,
  (int, id)
  (int, fixed_level)
  (int, category)  // EQuestSkillCategory
  (int, type)  // 1 for an attack skill
  (int, unique_flag)
  (MasterText, name)
  (MasterText, description)
  (int, max_lv)
  (int, effect_element_1)  // EEffectElement
  (int, effect_type_1)  // ESkillType; 0 for no effect
  (int, effect_target_1)  // ETarget
  (int, effect_target_num_1)
  (int, effect_element_2)
  (int, effect_type_2)
  (int, effect_target_2)
  (int, effect_target_num_2)
  (int, effect_element_3)
  (int, effect_type_3)
  (int, effect_target_3)
  (int, effect_target_num_3)
  (int, skill_quest_dynamis_effect_id)
  (int, icon_id)
  (int, motion)  // EPlayerMotion
  (int, skill_quest_effect_detail_id)
);

// The cost and strength of a quest skill at one level.
VL_MASTER_RECORD(StructSkillQuestLv,
  (int, skill_quest_id)
  (int, level)
  (int, st)
  (int, turn)
  (int, value_1)  // for an ailment effect, the ailment's id
  (int, value_2)
  (int, value_3)
);

// The visual effect of each of a skill's effects.
VL_MASTER_RECORD(StructSkillQuestEffectDetail,
  (int, id)
  (int, effect_id_1)
  (int, effect_id_2)
  (int, effect_id_3)
);

// The combo condition of a dynamis skill.
VL_MASTER_RECORD(StructSkillQuestDynamisEffect,
  (int, id)
  (int, combo_condition)
  (int, combo_condition_type)
  (int, combo_condition_value)
);

// An ailment of the quest battle.
VL_MASTER_RECORD(StructSkillQuestStatusAilment,
  (int, id)
  (int, type)
  (int, element)  // the kind of ailment
  (MasterText, name)
  (MasterText, description)
  (int, rate)  // the chance, in percent
  (int, registant)  // by how much the chance falls each time the target has suffered it
  (int, turn)
  (int, effect_value)
  (int, effect_group)
  (int, priority)
);

// A visual effect and the sound that starts with it.
VL_MASTER_RECORD(StructEffect,
  (int, id)
  (int, loop_flag)
  (int, se)
);

// An active skill of the arena.
VL_MASTER_RECORD(StructSkillGvg,
  (int, id)
  (int, role)  // EGvgRole
  (int, type)  // 1 for a regular skill, otherwise support
  (MasterText, name)
  (MasterText, description)
  (MasterText, battle_description)
  (int, max_lv)
  (int, skill_category_id)
  (int, element_1)
  (int, element_2)
  (int, target_type_1)  // EGvgTarget
  (MasterText, target_num_1)
  (int, target_type_2)
  (MasterText, target_num_2)
  (int, target_type_3)
  (MasterText, target_num_3)
  (int, target_type_4)
  (MasterText, target_num_4)
  (int, enable_final_blow)
  (int, condition_id)  // EActivateRule
  (int, condition_value)
  (int, icon_id)  // EGvgSkillIcon
  (int, motion)
  (int, effect)
);

// An arena skill at one level. Times are in seconds.
VL_MASTER_RECORD(StructSkillGvgLv,
  (int, skill_gvg_id)
  (int, level)
  (int, st)
  (int, max_use_num)
  (int, chain_count)
  (int, recast_time)
  (int, cooldown_time)
);

// A passive skill of the arena.
VL_MASTER_RECORD(StructSkillGvgPassive,
  (int, id)
  (int, category)
  (int, type)
  (MasterText, name)
  (MasterText, description)
  (int, max_lv)
  (int, action_type)
  (int, skill_category_id)
  (int, target_type)  // EEquipmentTarget
  (int, target_value)
  (int, condition_id)
  (int, condition_value)
  (int, element)
);

// A passive skill at one level.
VL_MASTER_RECORD(StructSkillGvgPassiveLv,
  (int, skill_gvg_passive_id)
  (int, level)
  (int, fire_rate)
  (int, fire_rate_down)
  (int, skill_rate_1)  // attack, in percent
  (int, skill_rate_2)  // defence
  (int, skill_rate_3)  // magic attack
  (int, skill_rate_4)  // magic defence
  (int, skill_rate_5)
);

// An ailment of the arena.
VL_MASTER_RECORD(StructSkillGvgStatusAilment,
  (int, id)
  (MasterText, name)
  (MasterText, description)
  (int, rate_1)
  (int, rate_2)
  (int, registant)
  (int, counter)
  (int, effect_value)
  (int, damage_coef)
  (int, effect_group)
  (int, priority)
);

// clang-format on

}  // namespace VL
