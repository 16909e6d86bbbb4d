/*
 * Turns a character's skill types and ids into the names, icons and texts shown for skills and
 * board cells. Quest skills have one fixed name, while arena skills are named after the front or
 * back role in their master record, with a general name where that gives none. Cell texts come
 * from the effect's record, with the skill names put in for its tokens.
 */
#include "character/ability/AbilityNames.h"

#include "base/Strings.h"
#include "master/DBManager.h"

namespace VL::AbilityNames {
namespace {

constexpr char QUEST_SKILL[] = "クエストスキル";
constexpr char QUEST_SKILL_ICON[] = "Textures/common/status/quest_skill";
constexpr char ARENA_SKILL_ICON[] = "Textures/common/status/gvg_skill";
constexpr char PASSIVE_SKILL_ICON[] = "Textures/common/status/skill_3";

/// None unless the arena skill is for the front or the back.
std::optional<std::string> RoleName(int skillId) {
  const StructSkillGvg* skill = DBManager::Inst().GetSkillGvg_ID(skillId);
  if (skill && skill->role == EGvgRole::FRONT) return "前衛スキル";
  if (skill && skill->role == EGvgRole::BACK) return "後衛スキル";
  return std::nullopt;
}

std::string PassiveName(bool hasDynamis) { return hasDynamis ? "パーティスキル" : "付加スキル"; }

// Skill types other than quest and arena keep the name from the effect's record.
std::string SkillCellName(const StructAbilityPanelEffect& effect, int type, int skillId) {
  if (type == ESkillUseful::QUEST) return std::string(QUEST_SKILL) + "LvUP";
  if (type == ESkillUseful::GVG) return RoleName(skillId).value_or("コロシアムスキル") + "LvUP";
  return effect.name;
}

// Null gives an empty string, so the token of an unknown skill just vanishes from a description.
std::string NameOf(const auto* skill) { return skill ? std::string(skill->name) : ""; }

std::string SkillName(int type, int skillId) {
  if (type == ESkillUseful::QUEST) return NameOf(DBManager::Inst().GetSkillQuest_skillID(skillId));
  return type == ESkillUseful::GVG ? NameOf(DBManager::Inst().GetSkillGvg_ID(skillId)) : "";
}

}  // namespace

std::array<std::optional<SkillNameInfo>, SKILLS.size()> GetAbilityName(const StructCharacter& character) {
  const SkillNameInfo passive{PassiveName(character.dynamis_deck_limit_id != 0), PASSIVE_SKILL_ICON};
  const bool isQuest = character.skill_type_1 == ESkillUseful::QUEST;
  // Without a quest or arena skill in the first slot, only the passive entry is filled, whatever
  // the second slot holds.
  if (!isQuest && character.skill_type_1 != ESkillUseful::GVG) return {std::nullopt, std::nullopt, passive};

  const std::string icon = isQuest ? QUEST_SKILL_ICON : ARENA_SKILL_ICON;
  const std::string first = isQuest ? QUEST_SKILL : RoleName(character.skill_effect_1).value_or("アリーナスキル");
  // A first skill with no second of its kind carries no number in its name or icon.
  if (character.skill_type_2 != character.skill_type_1) return {SkillNameInfo{first, icon}, std::nullopt, passive};

  // Two of a kind are numbered: quest skills become クエストスキル１ and クエストスキル２, with icons ending in
  // quest_skill_1 and quest_skill_2. A second arena skill without a role still has an entry and an
  // icon, but an empty name.
  const std::optional<std::string> second = isQuest ? QUEST_SKILL : RoleName(character.skill_effect_2);
  return {SkillNameInfo{first + "１", icon + "_1"}, SkillNameInfo{second ? *second + "２" : "", icon + "_2"}, passive};
}

std::string CellName(const StructAbilityPanelEffect& effect, const StructCharacter& character) {
  switch (static_cast<ECharacterStatus>(effect.character_status)) {
    case ECharacterStatus::SKILL_TYPE1: return SkillCellName(effect, character.skill_type_1, character.skill_effect_1);
    case ECharacterStatus::SKILL_TYPE2: return SkillCellName(effect, character.skill_type_2, character.skill_effect_2);
    case ECharacterStatus::PASSIVE_SKILL: {
      const StructIllust* illust = DBManager::Inst().GetIllust_ID(character.illust_id);
      return PassiveName(illust && illust->dynamis_enable == 1) + "LvUP";
    }
    default: return effect.name;
  }
}

std::string CellDescription(const StructAbilityPanelEffect& effect, const StructCharacter& character) {
  const std::pair<const char*, std::string> names[] = {
      {"[skilltype1]", SkillName(character.skill_type_1, character.skill_effect_1)},
      {"[skilltype2]", SkillName(character.skill_type_2, character.skill_effect_2)},
      {"[passiveskill]", NameOf(DBManager::Inst().GetSkillGvgPassive_ID(character.skill_gvg_id))},
  };
  std::string text = effect.description;
  // Each pass works on the result of the one before, so one text may name several skills.
  for (const auto& [token, name] : names) text = Strings::Replace(text, token, name);
  return text;
}

}  // namespace VL::AbilityNames
