/*
 * Answers questions about the player's characters, their learnt skills and their ability panel
 * from the record tables that UserDataManager holds. Lookups by a full key go through Find or
 * FirstWithKey and lists for one character through Where, and none of the getters changes a table.
 * The ability panel has two writers: SetAbilityPanel replaces the table, while UpdateAbilityPanel
 * merges new cells into it.
 */
#include "master/DBManager.h"
#include "player/RecordQueries.h"
#include "player/UserDataManager.h"

namespace VL {

using namespace API;

namespace {

/// Which of the two lists shows a character. One without a master row is in neither.
std::optional<int> PatternOf(const user_character& character) {
  const StructCharacter* row = character.GetStruct();
  if (!row) return std::nullopt;
  return row->dynamis_deck_limit_id == 0 ? UserDataManager::REGULAR_CHARACTERS : UserDataManager::DYNAMIS_CHARACTERS;
}

}  // namespace

Records<user_character> UserDataManager::GetCharacters(int pattern) const {
  // The pattern is compared with the optional from PatternOf, so a character without a master row
  // matches neither list and appears only under ALL_CHARACTERS, which skips the filter.
  return pattern == ALL_CHARACTERS ? _user_character : Where(_user_character, PatternOf, pattern);
}

std::shared_ptr<user_character> UserDataManager::GetCharacter(int characterId) const {
  return Find<user_character>({characterId});
}

Records<user_character_skill> UserDataManager::GetCharacterSkills(int characterId) const {
  return Where(_user_character_skill, &LearntSkill::character_id, characterId);
}

std::shared_ptr<user_character_skill> UserDataManager::GetCharacterSkill(int characterId, int skillId) const {
  return Find<user_character_skill>({characterId, skillId});
}

Records<user_character_skill_gvg> UserDataManager::GetCharacterSkillGvgs(int characterId) const {
  return Where(_user_character_skill_gvg, &LearntSkill::character_id, characterId);
}

std::shared_ptr<user_character_skill_gvg> UserDataManager::GetCharacterSkillGvg(int characterId, int skillId) const {
  return Find<user_character_skill_gvg>({characterId, skillId});
}

Records<user_character_skill_gvg_passive> UserDataManager::GetCharacterSkillGvgPassives(int characterId) const {
  return Where(_user_character_skill_gvg_passive, &LearntSkill::character_id, characterId);
}

std::shared_ptr<user_character_skill_gvg_passive> UserDataManager::GetCharacterSkillGvgPassive(int characterId,
                                                                                               int skillId) const {
  return Find<user_character_skill_gvg_passive>({characterId, skillId});
}

void UserDataManager::SetAbilityPanel(const Json& panels) {
  _user_character_ability_panel = ReadRecords<user_character_ability_panel>(panels);
}

std::shared_ptr<user_character_ability_panel> UserDataManager::GetAbilityPanel(int /*id*/, int x, int y) const {
  // The first argument plays no part: a cell is identified by x and y alone.
  return FirstWithKey(_user_character_ability_panel, {x, y});
}

void UserDataManager::UpdateAbilityPanel(const Json& panels) {
  for (const auto& cell : ReadRecords<user_character_ability_panel>(panels)) {
    if (const auto known = FirstWithKey(_user_character_ability_panel, cell->Key())) {
      // Just the status changes, and it changes in the stored record itself, so the cell keeps its
      // place in the table.
      known->status = cell->status;
    } else {
      // Cells are looked up one at a time, so a key that occurs twice in the input is appended
      // once and then updated.
      _user_character_ability_panel.push_back(cell);
    }
  }
}

}  // namespace VL
