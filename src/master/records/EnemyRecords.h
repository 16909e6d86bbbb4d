#pragma once

#include "master/records/MasterRecord.h"

namespace VL {

// clang-format off

// The enemies of one battle.
VL_MASTER_RECORD(StructEnemyGroup,
  (int, id)
  (int, quest_id)
  (int, enemy_id_1)
  (int, enemy_eap_1)  // added to the enemy's starting action points
  (int, enemy_id_2)
  (int, enemy_eap_2)
  (int, enemy_id_3)
  (int, enemy_eap_3)
  (int, escape_setting)  // 0 allows escape; 2 marks a boss
  (int, boost_turn_id)
  (int, battle_bonus_id)
  (int, battle_start_voice)
);

// An enemy. Turn counts are "n", or "a:b" for a random count from a to b - 1.
VL_MASTER_RECORD(StructEnemy,
  (int, id)
  (int, illust_id)
  (MasterText, name)
  (MasterText, description)
  (int, enemy_size)
  (int, lv)
  (int, hp)
  (int, attack)
  (int, defense)
  (int, magic_attack)
  (int, magic_defense)
  (int, agility)
  (int, evasion)  // percent
  (int, enemy_element_id)
  (int, max_stan_first)  // the stun gauge's size; -1 for none
  (int, max_stan_correct)
  (MasterText, down_turn)
  (int, rage_type)  // 0 for an enemy that never rages
  (int, max_rage_first)
  (int, max_rage_correct)
  (MasterText, rage_turn)
  (int, add_stun_rage)
  (int, eap_first)  // starting action points
  (int, eap_damage_add)
  (int, eap_rage_increase)
  (int, eap_rage_decrease)
  (int, dead_effect)
  (int, image_size)  // percent
);

// An enemy's resistances.
VL_MASTER_RECORD(StructEnemyElement,
  (int, id)
  (int, slash)
  (int, strike)
  (int, shoot)
  (int, unattributed)
  (int, fire)
  (int, thunder)
  (int, water)
  (int, earth)
);

// By how many percent rage raises an enemy's statuses.
VL_MASTER_RECORD(StructEnemyRageType,
  (int, id)
  (int, attack)
  (int, defense)
  (int, magic_attack)
  (int, magic_defense)
  (int, agility)
  (int, evasion_rate)
);

// The deck that an enemy draws from once it has `ap` action points.
VL_MASTER_RECORD(StructEnemyActionControl,
  (int, enemy_action_control_id)
  (int, enemy_id)
  (int, ap)
  (int, lottery_count)  // draws in a turn
  (int, enemy_action_id)
);

// An entry of an action deck.
VL_MASTER_RECORD(StructEnemyAction,
  (int, enemy_action_id)
  (int, no)
  (int, enemy_skill_id)
  (int, max_count)  // copies in a full deck
  (MasterText, ap_rate)
);

// An enemy's skill, with up to three effects.
VL_MASTER_RECORD(StructEnemySkill,
  (int, id)
  (MasterText, name)
  (MasterText, description)
  (int, skill_name_enable)
  (int, effect_element_1)  // EEffectElement
  (int, effect_type_1)  // ESkillType
  (int, effect_target_1)  // ETarget, as the enemy sees it
  (int, effect_target_sub_1)  // ETargetSub
  (MasterText, effect_target_num_1)
  (int, effect_value_1)
  (int, effect_element_2)
  (int, effect_type_2)
  (int, effect_target_2)
  (int, effect_target_sub_2)
  (MasterText, effect_target_num_2)
  (int, effect_value_2)
  (int, effect_element_3)
  (int, effect_type_3)
  (int, effect_target_3)
  (int, effect_target_sub_3)
  (MasterText, effect_target_num_3)
  (int, effect_value_3)
  (int, turn)
  (int, motion)  // EEnemyMotion
  (int, skill_quest_effect_detail_id)
  (int, voice_id)
);

// The server rolls drops, so only the key is published.
VL_MASTER_RECORD(StructEnemyDropItem, (int, enemy_id));

// The chance of a boost for either side during a span of turns.
VL_MASTER_RECORD(StructBoostTurn,
  (int, boost_turn_id)
  (MasterText, turn_count)  // "a" from turn a on, "a:b" for turns a to b - 1
  (int, player_boost_turn_detail_id)
  (int, enemy_boost_turn_detail_id)
  (int, player_rate)
  (int, enemy_rate)
);

// The rank of boost that a side's points earn.
VL_MASTER_RECORD(StructBoostTurnDetail,
  (int, boost_turn_detail_id)
  (int, no)
  (int, point)
  (int, boost_turn_action_id)
);

// A weighted choice of boost.
VL_MASTER_RECORD(StructBoostTurnAction,
  (int, boost_turn_action_id)
  (int, no)
  (int, boost_tuen_effect_id)
  (int, rate)
);

// What a boost does.
VL_MASTER_RECORD(StructBoostTurnEffect,
  (int, id)
  (MasterText, name)
  (int, effect_type)  // EBoostTurnEffectType
  (int, effect_value_1)  // the amount
  (int, effect_value_2)  // the turns it lasts
);

// An entry of the server's lottery of battle bonuses.
VL_MASTER_RECORD(StructBattleBonus,
  (int, battle_bonus_id)
  (int, no)
  (int, battle_bonus_effect_id)
  (int, rate)
);

// What a battle bonus does.
VL_MASTER_RECORD(StructBattleBonusEffect,
  (int, id)
  (MasterText, name)
  (int, effect_type)  // EBattleBonusEffectType
  (int, effect_value)
);

// clang-format on

}  // namespace VL
