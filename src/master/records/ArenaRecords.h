#pragma once

#include "master/records/MasterRecord.h"

namespace VL {

// clang-format off

// A season of the arena.
VL_MASTER_RECORD(StructGvg,
  (int, id)
  (int, battle_type)
  (MasterText, begin_at)
  (MasterText, end_at)
  (int, participation_reward_id)
  (int, win_reward_id)
  (int, event_reward_id)
  (int, event_ranking_reward_id)
  (int, event_individual_reward_id)
  (int, event_banner_id)
);

// A daily entry time, or a period of battle points.
VL_MASTER_RECORD(ArenaPeriod,
  (int, id)
  (MasterText, begin_at)
  (MasterText, end_at)
);
using StructGvgEntry = ArenaPeriod;
using StructGvgBp = ArenaPeriod;

// The rules in force during part of a season.
VL_MASTER_RECORD(StructGvgRule,
  (int, gvg_id)
  (MasterText, begin_at)
  (MasterText, end_at)
  (int, beginner_rule_id)
  (int, rank_rule_id)
  (MasterText, field_rule_id)
);

// The eased rules for new guilds.
VL_MASTER_RECORD(StructGvgBeginnerRule,
  (int, id)
  (int, regular_start_st)
  (int, support_start_st)
  (int, st_rate)
  (int, is_status_ailment_on)
  (int, is_guardian_skill_on)
  (int, is_skill_count_reset_on)
);

// How a rank scales hit points.
VL_MASTER_RECORD(StructGvgRankRule,
  (int, rule_id)
  (int, rank)
  (float, hp_coef)
  (float, guardian_hp_coef)
);

// An effect of the field.
VL_MASTER_RECORD(StructGvgFieldRule,
  (int, rule_id)
  (int, no)
  (int, category)
  (MasterText, type)
  (int, effect_id)
  (int, value)
);

// A reward for battle points.
VL_MASTER_RECORD(StructGvgBpReward,
  (int, id)
  (int, bp_id)
  (int, need_point)
  (int, resource_type)
  (int, resource_id)
  (int, amount)
);

// A reward for taking part.
VL_MASTER_RECORD(StructGvgRankParticipationReward,
  (int, reward_id)
  (int, rank)
  (int, active_member_num)
  (int, no)
  (int, resource_type)
  (int, resource_id)
  (int, amount)
);

// A reward for winning.
VL_MASTER_RECORD(StructGvgRankWinReward,
  (int, reward_id)
  (int, rank)
  (int, no)
  (int, resource_type)
  (int, resource_id)
  (int, amount)
);

// clang-format on

}  // namespace VL
