#pragma once

#include "master/records/MasterRecord.h"

namespace VL {

// clang-format off

// A chapter.
VL_MASTER_RECORD(StructQuestPart,
  (int, quest_chapter_id)
  (int, content_class_id)
  (int, quest_detail_id)
  (int, no)
  (MasterText, chapter_name)
  (int, chapter_image)
);

// The place of an act on its chapter's map. Lists of ids are joined by "/".
VL_MASTER_RECORD(StructQuestChapter,
  (int, quest_id)
  (int, quest_chapter_id)
  (MasterText, act_name)
  (int, lock_flag)  // EChapterReleaseTerm
  (MasterText, prev_quest_id)
  (int, x)
  (int, y)
  (MasterText, next_quest_id)
  (int, line_flag)
);

// The period of a limited chapter.
VL_MASTER_RECORD(StructQuestDate,
  (int, quest_chapter_id)
  (int, sort)
  (MasterText, begin_at)
  (MasterText, end_at)
);

// An act.
VL_MASTER_RECORD(StructQuest,
  (int, id)
  (int, quest_chapter_id)
  (int, content_class_id)  // EContentClass
  (int, quest_detail_id)  // 1: shown even before its release
  (int, side_no)  // ESideName
  (MasterText, quest_title_name)
  (MasterText, description)
  (int, first_ap)  // the cost until it has been cleared
  (int, after_ap)
  (int, day_play_count)
  (int, total_play_count)
  (int, continue_enable)
  (int, first_reset_flag)
  (int, token_illust_id)  // who stands for the party on the step map
  (int, banner)
  (int, difficulty)
  (int, recommend_resource_type_1)
  (int, recommend_resource_id_1)
  (int, recommend_resource_type_2)
  (int, recommend_resource_id_2)
  (int, act_bg)
  (int, battle_bgm)
  (int, boss_bgm)
);

// A condition for entering a quest.
VL_MASTER_RECORD(StructQuestCondition,
  (int, quest_id)
  (int, no)
  (int, condition_id)  // 2 hides the act until it is met
  (int, condition_type)  // EQuestCondition
  (int, condition_setting)  // EQuestConditionType
  (int, target_id)
  (int, character_level)
  (MasterText, description)
);

// A reward for the first clear.
VL_MASTER_RECORD(StructQuestFirstReward,
  (int, quest_id)
  (int, no)
  (int, resource_type)  // EItemCategory
  (int, resource_id)
  (int, amount)
  (int, enable_display)  // 0 lets it be shown
);

// A drop that a quest lists.
VL_MASTER_RECORD(StructQuestDropItem,
  (int, quest_drop_item_id)
  (int, quest_id)
  (int, item_no)
  (int, resource_type)  // EItemCategory
  (int, resource_id)
);

// A step of a step map.
VL_MASTER_RECORD(StructQuestActMap,
  (int, map_id)
  (int, step_id)  // map_id * 100 + n, where n is 0 for the start
  (int, x)
  (int, y)
  (MasterText, next_step_id)  // ids joined by "/"; absent for a last step
);

// The settings of one step.
VL_MASTER_RECORD(StructQuestAct,
  (int, quest_id)
  (int, step_id)
  (int, dynamis_enable)
  (int, dynamis_rate)  // the percentage of the gauge filled when a battle starts
  (int, save_point)
  (int, background)
  (int, quest_bgm)
  (int, battle_bgm)
);

// What opens a branch of a step map.
VL_MASTER_RECORD(StructQuestActCondition,
  (int, quest_id)
  (int, step_id)
  (MasterText, description)
  (int, branch_type)  // EActBranchRule
  (int, branch_rule)  // EActBranchValue
  (int, branch_value)
);

// The memory stone of a chapter.
VL_MASTER_RECORD(StructQuestMemoryStone,
  (int, quest_chapter_id)
  (int, illust_id)
  (int, rarity)
  (int, fragment_enable)
  (int, box_rank)
);

// One of the memory stones that a drop stands for.
VL_MASTER_RECORD(StructQuestMemoryStoneControl,
  (int, id)
  (int, no)
  (int, quest_chapter_id)
  (int, drop_rate)
);

// A dated picture of the quest menu.
VL_MASTER_RECORD(StructQuestTopImg,
  (int, id)
  (int, quest_type)  // 1 events, 2 memory stones
  (MasterText, image_name)
  (MasterText, begin_at)
  (MasterText, end_at)
);

// Only the key is published.
VL_MASTER_RECORD(StructQuestSealedBox, (int, id));

// Only the key is published.
VL_MASTER_RECORD(StructQuestStepLimit, (int, quest_id));

// clang-format on

}  // namespace VL
