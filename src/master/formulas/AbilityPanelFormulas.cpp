/*
 * Finds the lines and cells of an ability board and names the icon of a cell's effect. Numbered
 * columns are gathered into arrays so that a position counted from 1 can index them. The icon's
 * name depends on the status code and, for the two skill cells, on the kinds of both skills; only
 * a name that is not empty gets the asset folder put in front.
 */
#include "master/formulas/AbilityPanelFormulas.h"

#include <algorithm>
#include <array>

#include "master/Enums.h"

namespace VL {
namespace {

constexpr std::array STATUS_ICONS{"hp", "st", "strength", "endurance", "magic", "spirit", "speed", "luck"};

// Two skills of one kind are told apart by a number.
std::string FirstSkillIcon(int type1, int type2) {
  // Two quest skills give "quest_skill_1" here and "quest_skill_2" for the second cell.
  const std::string number = type1 == type2 ? "_1" : "";
  if (type1 == ESkillUseful::QUEST) return "quest_skill" + number;
  if (type1 == ESkillUseful::GVG) return "gvg_skill" + number;
  return "";
}

std::string SecondSkillIcon(int type1, int type2) {
  if (type2 == ESkillUseful::QUEST) return "quest_skill_2";
  if (type1 == ESkillUseful::GVG) return "gvg_skill_2";
  // A quest skill followed by an arena skill: the only one of its kind needs no number.
  return type2 == ESkillUseful::GVG ? "gvg_skill" : "";
}

std::string IconName(int status, int type1, int type2) {
  // Codes from 1 index the array: 1 gives "hp" and 8 gives "luck".
  if (status >= 1 && status <= std::ssize(STATUS_ICONS)) return STATUS_ICONS[status - 1];
  if (status == ECharacterStatus::SKILL_TYPE1) return FirstSkillIcon(type1, type2);
  if (status == ECharacterStatus::SKILL_TYPE2) return SecondSkillIcon(type1, type2);
  return status == ECharacterStatus::PASSIVE_SKILL ? "skill_3" : "";
}

}  // namespace

const StructAbilityPanel* ExStructAbilityPanel::Get(const Rows<StructAbilityPanel>& board, int y) {
  // A count of exactly one guarantees that the search below finds a row, so its result is
  // dereferenced without a test.
  if (std::ranges::count(board, y, &StructAbilityPanel::panel_no) != 1) return nullptr;
  return *std::ranges::find(board, y, &StructAbilityPanel::panel_no);
}

int ExStructAbilityPanel::GetEffectID(const StructAbilityPanel& st, int x) {
  const std::array effects{st.ability_panel_effect_id_1, st.ability_panel_effect_id_2, st.ability_panel_effect_id_3,
                           st.ability_panel_effect_id_4, st.ability_panel_effect_id_5, st.ability_panel_effect_id_6,
                           st.ability_panel_effect_id_7, st.ability_panel_effect_id_8, st.ability_panel_effect_id_9};
  // Columns outside 1 to 9 give 0, the same answer as a cell that holds 0.
  return x >= 1 && x <= std::ssize(effects) ? effects[x - 1] : 0;
}

std::string ExStructAbilityPanelEffect::GetCharaStatusIcon(const StructAbilityPanelEffect& st, int type1, int type2) {
  const std::string name = IconName(st.character_status, type1, type2);
  return name.empty() ? name : "Textures/common/status/" + name;
}

}  // namespace VL
