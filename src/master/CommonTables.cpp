/*
 * Appends a fixed set of tables to the caller's list and returns it. Repeats are kept: DBManager
 * skips a table that is already open and up to date, so a repeat merely counts once more in the
 * progress.
 */
#include "master/CommonTables.h"

namespace VL {

std::vector<DBNames> WithCommonTables(std::vector<DBNames> tables) {
  using enum DBNames;
  // clang-format off
  tables.insert(tables.end(), {
      // Rewards
      m_item, m_item_ability_panel, m_item_guild_guardian, m_item_material, m_item_sign, m_title,
      m_equipment_weapon, m_equipment_armor, m_equipment_accessory, m_equipment_bonus,
      m_quest, m_quest_part, m_quest_memory_stone, m_quest_memory_stone_control,
      // Characters
      m_character, m_character_element, m_character_growth, m_character_guest, m_character_job, m_illust, m_effect,
      m_dynamis, m_dynamis_growth, m_dynamis_guest,
      m_skill_quest, m_skill_quest_lv, m_skill_quest_status_ailment, m_skill_gvg_passive, m_skill_gvg_passive_lv});
  // clang-format on
  return tables;
}

}  // namespace VL
