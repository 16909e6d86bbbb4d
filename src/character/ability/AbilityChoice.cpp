/*
 * Prices the cells that the player picks and keeps their running total. The constructor reads the
 * levels of the character's three skills once, keyed by effect id. `CostOfNext` adds such a level
 * to a cell's own price, and `Toggle` keeps the list of picks and the total in step.
 */
#include "character/ability/AbilityChoice.h"

#include <algorithm>

#include "master/Enums.h"
#include "master/records/AbilityPanelRecords.h"
#include "master/records/CharacterRecords.h"
#include "player/UserDataManager.h"

namespace VL {
namespace {

constexpr int FIRST_SKILL_EFFECT = 4101;
constexpr int SECOND_SKILL_EFFECT = 4201;
constexpr int PASSIVE_SKILL_EFFECT = 4301;

/// 0 for a skill that the character has not learnt.
int GetSkillSlotNowLv(int characterId, int type, int skillId) {
  const UserDataManager& player = UserDataManager::Inst();
  const auto levelOf = [](const auto& skill) { return skill ? skill->lv : 0; };
  if (type < 1) return 0;
  if (type == ESkillUseful::QUEST) return levelOf(player.GetCharacterSkill(characterId, skillId));
  if (type == ESkillUseful::GVG) return levelOf(player.GetCharacterSkillGvg(characterId, skillId));
  return levelOf(player.GetCharacterSkillGvgPassive(characterId, skillId));
}

}  // namespace

AbilityChoice::AbilityChoice(const StructCharacter& character)
    : _skillLvOfEffect{
          {FIRST_SKILL_EFFECT, GetSkillSlotNowLv(character.id, character.skill_type_1, character.skill_effect_1)},
          {SECOND_SKILL_EFFECT, GetSkillSlotNowLv(character.id, character.skill_type_2, character.skill_effect_2)},
          {PASSIVE_SKILL_EFFECT,
           GetSkillSlotNowLv(character.id, ToInt(ESkillUseful::PASSIVE), character.skill_gvg_id)}} {}

bool AbilityChoice::Has(const Cell& cell) const { return std::ranges::find(_cells, cell) != _cells.end(); }

int AbilityChoice::CostOfNext(const StructAbilityPanelEffect& effect) const {
  // Effects that raise no skill, and skills at level 0, cost their own price however many are
  // picked.
  const auto skill = _skillLvOfEffect.find(effect.id);
  if (skill == _skillLvOfEffect.end() || skill->second < 1) return effect.need_point;
  return effect.need_point + skill->second + static_cast<int>(std::ranges::count(_cells, &effect, &Cell::effect));
}

int AbilityChoice::Toggle(const Cell& cell) {
  // The cell leaves the list before the price is worked out, so dropping gives back what the last
  // pick of that skill cost. With a price of 10 and a skill at level 3, two picks cost 13 and 14;
  // dropping either gives back 14 and leaves 13.
  const bool isDropped = std::erase(_cells, cell) > 0;
  const int cost = CostOfNext(*cell.effect);
  if (!isDropped) _cells.push_back(cell);
  _usePoint += isDropped ? -cost : cost;
  return cost;
}

}  // namespace VL
