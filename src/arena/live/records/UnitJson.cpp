#include "arena/live/records/UnitJson.h"

#include "arena/live/records/RecordReading.h"
#include "base/Log.h"
#include "master/DBManager.h"

namespace VL::Events {
namespace {

constexpr int REGULAR_SKILL_TYPE = 1;

}  // namespace

UnitJson::DynamisCharacter::DynamisCharacter(const Json& value) {
  if (!value.is_object()) return;
  character_id = SafeLoad<int>(value, "character_id");
  weapon_category = SafeLoad<int>(value, "weapon_category");
  magic = SafeLoad<int>(value, "magic");
  mind = SafeLoad<int>(value, "mind");
  agility = SafeLoad<int>(value, "agility");
  luck = SafeLoad<int>(value, "luck");
  fire = SafeLoad<int>(value, "fire");
  thunder = SafeLoad<int>(value, "thunder");
  water = SafeLoad<int>(value, "water");
  earth = SafeLoad<int>(value, "earth");
}

UnitJson::UnitJson(const Json& map)
    : party_no(SafeLoad<int>(map, "party_no")),
      hp(SafeLoad<int>(map, "hp")),
      st(SafeLoad<int>(map, "st")),
      role(SafeLoad<int>(map, "role")),
      attack(SafeLoad<int>(map, "attack")),
      defense(SafeLoad<int>(map, "defense")),
      magic_attack(SafeLoad<int>(map, "magic_attack")),
      magic_defense(SafeLoad<int>(map, "magic_defense")),
      character_ids(SafeLoad<std::vector<int>>(map, "character_ids")),
      _dynamis_character(SafeLoad<Json>(map, "dynamis_character")) {
  ForEachMap(map, "active_skills", [&](const Json& element) {
    ActiveSkillJson skill(element);
    const auto* master = DBManager::Inst().GetSkillGvg_ID(skill.skillID);
    if (!master) return LogError("unknown skill => " + std::to_string(skill.skillID));
    (master->type == REGULAR_SKILL_TYPE ? regular_skills : support_skills).push_back(skill);
  });
  ForEachMap(map, "passive_skills", [&](const Json& element) { passive_skills.emplace_back(element); });
}

int UnitJson::UseSkill(int characterID, int skillID, SkillCategory skillCategory) {
  std::vector<ActiveSkillJson>* skills = nullptr;
  if (skillCategory == SkillCategory::Regular) skills = &regular_skills;
  if (skillCategory == SkillCategory::Support) skills = &support_skills;
  if (!skills) return -1;
  for (ActiveSkillJson& skill : *skills) {
    if (skill.characterID == characterID && skill.skillID == skillID) return ++skill.useCount;
  }
  return -1;
}

void UnitJson::ResetUseCount() {
  for (ActiveSkillJson& skill : regular_skills) skill.useCount = 0;
  for (ActiveSkillJson& skill : support_skills) skill.useCount = 0;
}

}  // namespace VL::Events
