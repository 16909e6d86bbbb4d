#pragma once

#include "master/records/MasterRecord.h"

namespace VL {

// clang-format off

// The board of a character, with its locked and lucky cells.
VL_MASTER_RECORD(StructAbilityPanelControl,
  (int, id)
  (int, ability_panel_id)
  (int, ability_panel_lock_id)
  (int, ability_panel_lucky_id)
);

// The size and first cell of a board. Cells count from 1.
VL_MASTER_RECORD(StructAbilityPanelStartPoint,
  (int, ability_panel_id)
  (int, panel_size)
  (int, start_x)
  (int, start_y)
);

// One line of a board.
VL_MASTER_RECORD(StructAbilityPanel,
  (int, ability_panel_id)
  (int, panel_no)  // the line, from 1
  (int, ability_panel_effect_id_1)
  (int, ability_panel_effect_id_2)
  (int, ability_panel_effect_id_3)
  (int, ability_panel_effect_id_4)
  (int, ability_panel_effect_id_5)
  (int, ability_panel_effect_id_6)
  (int, ability_panel_effect_id_7)
  (int, ability_panel_effect_id_8)
  (int, ability_panel_effect_id_9)
);

// What opening a cell costs and gives.
VL_MASTER_RECORD(StructAbilityPanelEffect,
  (int, id)
  (MasterText, name)
  (MasterText, description)
  (int, character_status)  // ECharacterStatus
  (int, value)
  (int, need_point)
);

// A locked cell.
VL_MASTER_RECORD(StructAbilityPanelLock,
  (int, ability_panel_lock_id)
  (int, no)
  (int, x)
  (int, y)
  (int, ability_panel_lock_condition_id)
);

// What unlocks a cell. The server judges it.
VL_MASTER_RECORD(StructAbilityPanelLockCondition,
  (int, id)
  (MasterText, description)
  (int, lock_type)  // EAbilityPanelLockType
  (int, lock_value)
  (int, panel_count)
);

// A cell that may open others with it.
VL_MASTER_RECORD(StructAbilityPanelLucky,
  (int, ability_panel_lucky_id)
  (int, no)
  (int, x)
  (int, y)
  (int, ability_panel_lucky_condition_id)
);

// Which cells a lucky cell opens, and how often.
VL_MASTER_RECORD(StructAbilityPanelLuckyCondition,
  (int, ability_panel_lucky_condition_id)
  (int, lucky_type)  // EAbilityPanelLuckyType
  (int, rate)
);

// clang-format on

}  // namespace VL
