/*
 * Reads a party from JSON and keeps count of how often its skills are used. The constructor looks
 * up each active skill in the master data and files it as regular or support; UseSkill and
 * ResetUseCount then work on those two lists. Passive skills are kept without a lookup or a count
 * of uses.
 */
#include "arena/live/records/UnitJson.h"

#include "arena/live/records/RecordReading.h"
#include "base/Log.h"
#include "master/DBManager.h"

namespace VL::Events {
namespace {

// Master rows of any other type are filed as support skills.
constexpr int REGULAR_SKILL_TYPE = 1;

}  // namespace

UnitJson::DynamisCharacter::DynamisCharacter(const Json& value) {
  // Without a map the character keeps its zero defaults, so character_id 0 is what a party without
  // one shows.
  if (!value.is_object()) return;
  character_id = Read<int>(value, "character_id");
  weapon_category = Read<int>(value, "weapon_category");
  magic = Read<int>(value, "magic");
  mind = Read<int>(value, "mind");
  agility = Read<int>(value, "agility");
  luck = Read<int>(value, "luck");
  fire = Read<int>(value, "fire");
  thunder = Read<int>(value, "thunder");
  water = Read<int>(value, "water");
  earth = Read<int>(value, "earth");
}

UnitJson::UnitJson(const Json& map)
    : party_no(Read<int>(map, "party_no")),
      hp(Read<int>(map, "hp")),
      st(Read<int>(map, "st")),
      role(Read<int>(map, "role")),
      attack(Read<int>(map, "attack")),
      defense(Read<int>(map, "defense")),
      magic_attack(Read<int>(map, "magic_attack")),
      magic_defense(Read<int>(map, "magic_defense")),
      character_ids(ReadInts(map, "character_ids")),
      _dynamis_character(Read<Json>(map, "dynamis_character")) {
  ForEachMap(map, "active_skills", [&](const Json& element) {
    ActiveSkillJson skill(element);
    const auto* master = DBManager::Inst().GetSkillGvg_ID(skill.skillID);
    // Returns from the lambda only, so the remaining skills are still read.
    if (!master) return LogError("unknown skill => " + std::to_string(skill.skillID));
    (master->type == REGULAR_SKILL_TYPE ? regular_skills : support_skills).push_back(skill);
  });
  ForEachMap(map, "passive_skills", [&](const Json& element) { passive_skills.emplace_back(element); });
}

int UnitJson::UseSkill(int characterID, int skillID, SkillCategory skillCategory) {
  // Stays null for the Guardian tab, which has no list here and therefore gives -1.
  std::vector<ActiveSkillJson>* skills = nullptr;
  if (skillCategory == SkillCategory::Regular) skills = &regular_skills;
  if (skillCategory == SkillCategory::Support) skills = &support_skills;
  if (!skills) return -1;
  for (ActiveSkillJson& skill : *skills) {
    // The count returned includes this use: a skill not yet used gives 1. It goes on from the
    // server's use_count.
    if (skill.characterID == characterID && skill.skillID == skillID) return ++skill.useCount;
  }
  return -1;
}

void UnitJson::ResetUseCount() {
  for (ActiveSkillJson& skill : regular_skills) skill.useCount = 0;
  for (ActiveSkillJson& skill : support_skills) skill.useCount = 0;
}

}  // namespace VL::Events
