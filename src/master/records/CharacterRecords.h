#pragma once

#include "master/records/MasterRecord.h"

namespace VL {

// clang-format off

// A playable character. Each status grows from `_min` at level 1 to `_max` at level 80.
VL_MASTER_RECORD(StructCharacter,
  (int, id)
  (int, illust_id)
  (int, timing)
  (int, rarity)  // 3 to 5
  (int, dynamis_deck_limit_id)  // 0 for a character without a dynamis
  (int, character_job_id)  // EJob
  (int, ability_panel_control_id)
  (int, character_equipment_limit_id)
  (int, species)  // ESpecies
  (int, clan)  // EClan
  (int, sex_id)  // ESex
  (int, character_growth_id)
  (int, hp_min)
  (int, st_min)
  (int, strength_min)
  (int, toughness_min)
  (int, magic_min)
  (int, mind_min)
  (int, agility_min)
  (int, luck_min)
  (int, hp_max)
  (int, st_max)
  (int, strength_max)
  (int, toughness_max)
  (int, magic_max)
  (int, mind_max)
  (int, agility_max)
  (int, luck_max)
  (int, character_element_id)
  (int, skill_type_1)  // ESkillUseful: the table that skill_effect_1 is an id of
  (int, skill_effect_1)
  (int, skill_type_2)
  (int, skill_effect_2)
  (int, skill_gvg_id)  // the arena passive skill; 0 for none
);

// A job, which decides a character's weapons and normal attack.
VL_MASTER_RECORD(StructCharacterJob,
  (int, id)  // EJob
  (MasterText, name)
  (int, weapon_type)  // EWeaponType
  (int, weapon_attribute)  // EEffectElement of the normal attack
  (int, filter_enable)  // non-zero: offered by the job filter
);

// An experience curve.
VL_MASTER_RECORD(StructCharacterGrowth,
  (int, id)
  (int, base_value)
  (int, coefficient_1)  // the exponent, in hundredths
  (int, coefficient_2)  // the factor of the power term
);

// The element values of a character or a guest.
VL_MASTER_RECORD(StructCharacterElement,
  (int, id)
  (int, fire)
  (int, thunder)
  (int, water)
  (int, earth)
);

// The slots that a character has beside its weapon.
VL_MASTER_RECORD(StructCharacterEquipmentLimit,
  (int, id)
  (int, armor_num)
  (int, accessory_num)
);

// Someone whom a scene adds to the quest party. Guests have fixed statuses.
VL_MASTER_RECORD(StructCharacterGuest,
  (int, id)
  (int, illust_id)
  (int, no)
  (int, character_job_id)
  (int, species)
  (int, hp)
  (int, st)
  (int, attack)
  (int, defense)
  (int, magic_attack)
  (int, magic_defense)
  (int, magic)
  (int, mind)
  (int, agility)
  (int, luck)
  (int, character_element_id)
  (int, guest_dynamis_id)  // non-zero: has a dynamis, which is found by the guest's own id
  (int, enable_change)
  (int, quest_skill_id_1)
  (int, quest_skill_id_2)
);

// A character's transformed form. Its four statuses are bonuses in percent.
VL_MASTER_RECORD(StructDynamis,
  (int, character_id)
  (MasterText, name)
  (int, dynamis_growth_id)
  (int, max_dynamis_gauge)
  (int, strength)
  (int, toughness)
  (int, magic)
  (int, mind)
  (int, weapon_element)  // EEffectElement
  (int, weapon_element_value)
  (int, fire)
  (int, thunder)
  (int, water)
  (int, earth)
  (int, dynamis_regular_skill_id)  // replaces the normal attack
  (int, quest_skill_id)
  (int, gvg_skill_id)
);

// A step by which a dynamis grows with its character's level.
VL_MASTER_RECORD(StructDynamisGrowth,
  (int, dynamis_growth_id)
  (int, no)
  (int, release_lv)
  (MasterText, description)
  (int, growth_type)  // ECharacterStatus
  (int, growth_value)
);

// The slots of an arena unit that a dynamis character leads.
VL_MASTER_RECORD(StructDynamisDeckLimit,
  (int, id)
  (int, regular_limit)
  (int, active_skill_limit)
  (int, passive_skill_limit)
);

// The fixed dynamis of a guest.
VL_MASTER_RECORD(StructDynamisGuest,
  (int, character_guest_id)
  (int, max_dynamis_gauge)
  (int, strength)
  (int, toughness)
  (int, magic)
  (int, mind)
  (int, fire)
  (int, thunder)
  (int, water)
  (int, earth)
  (int, quest_skill_id)
);

// The name and pictures that characters, guests and speakers share.
VL_MASTER_RECORD(StructIllust,
  (int, id)
  (MasterText, name)
  (MasterText, full_name)
  (int, unit)
  (int, guest)
  (int, scenario)
  (int, dynamis_enable)
  (int, x)  // the face's offset in the stand picture
  (int, y)
  (int, dynamis_x)
  (int, dynamis_y)
  (int, voice_type)
  (MasterText, character_voice)  // the voice actor
);

// The battle background that goes with a scene background.
VL_MASTER_RECORD(StructIllustBackground,
  (int, scenario_bg_id)
  (int, battle_bg_id)
);

// clang-format on

}  // namespace VL
