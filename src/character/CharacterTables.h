#pragma once

#include <algorithm>
#include <vector>

#include "master/DBNames.h"

namespace VL {

/// What the sort keys, the icons, the info popup and its children read. None of them loads a table itself.
inline const std::vector<DBNames> CHARACTER_TABLES{
    DBNames::m_character,
    DBNames::m_character_element,
    DBNames::m_character_growth,
    DBNames::m_character_equipment_limit,
    DBNames::m_character_job,
    DBNames::m_dynamis,
    DBNames::m_dynamis_growth,
    DBNames::m_dynamis_deck_limit,
    DBNames::m_equipment_weapon,
    DBNames::m_equipment_armor,
    DBNames::m_equipment_accessory,
    DBNames::m_skill_quest,
    DBNames::m_skill_quest_lv,
    DBNames::m_skill_gvg,
    DBNames::m_skill_gvg_lv,
    DBNames::m_skill_gvg_passive,
    DBNames::m_skill_gvg_passive_lv,
    DBNames::m_ability_panel_control,
    DBNames::m_ability_panel,
    DBNames::m_ability_panel_lock,
    DBNames::m_ability_panel_lock_condition,
    DBNames::m_ability_panel_effect,
    DBNames::m_ability_panel_start_point,
    DBNames::m_illust,
    DBNames::m_item,
    DBNames::m_item_ability_panel,
    DBNames::m_scenario_character_flavor,
};

/// A screen's own tables, after those that its character icons and popups read.
inline std::vector<DBNames> WithCharacterTables(const std::vector<DBNames>& own) {
  std::vector<DBNames> tables = CHARACTER_TABLES;
  for (const DBNames table : own) {
    if (std::ranges::find(tables, table) == tables.end()) tables.push_back(table);
  }
  return tables;
}

}  // namespace VL
