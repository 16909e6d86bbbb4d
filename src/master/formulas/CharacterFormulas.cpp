/*
 * Computes a character's statuses and experience from master rows, and tests a character against
 * filters, requirements and skill targets. Fractional results pass through `Saturated` on their
 * way to an int. Most functions depend on their arguments alone, but the arena skill filter and
 * the `GetDefaultWeapon` without a `data` argument read the shared `DBManager`, so their answers
 * depend on what it holds.
 */
#include "master/formulas/CharacterFormulas.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "master/DBManager.h"
#include "master/records/SkillRecords.h"

namespace VL {
namespace {

constexpr float LEVELS_OF_GROWTH = 79.0f;
constexpr int ADDED_SKILL_FILTER = 3;

// A steep curve leaves the range of an int at high levels; that must read as "out of reach", not as a negative number.
int Saturated(double value) {
  // Clamping does not bound a NaN, and converting one to an int is undefined.
  if (std::isnan(value)) return 0;
  // The bounds are compared as doubles because a float cannot hold the largest int: it would round
  // up to 2147483648, which no longer fits.
  return static_cast<int>(std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A code that the filter does not mention counts as not ticked.
bool IsTicked(const ExStructCharacter::Filter& filter, int code) {
  const auto entry = filter.find(code);
  return entry != filter.end() && entry->second;
}

// A filter that has entries but none of them ticked is not empty, so it passes no one.
bool Passes(const ExStructCharacter::Filter& filter, int code) { return filter.empty() || IsTicked(filter, code); }

bool IsArenaSkillOf(EGvgRole role, int kind, int skillID) {
  // The ID is looked up among the arena skills only if the kind says that it is one.
  if (kind != ESkillUseful::GVG) return false;
  const auto* skill = DBManager::Inst().GetSkillGvg_ID(skillID);
  return skill && skill->role == role;
}

}  // namespace

namespace ExStructCharacter {

int Calc(int min, int max, int lv) {
  const float perLevel = static_cast<float>(max - min) / LEVELS_OF_GROWTH;
  // The growth is cut to an integer before `min` is added. From 100 to 495 the growth per level is
  // 395 / 79 = 5, so level 41 gives 100 + 40 * 5 = 300. The level is not clamped: one above 80
  // goes past `max`.
  return min + Saturated(static_cast<float>(lv - 1) * perLevel);
}

int GetHP(const StructCharacter& st, int lv) { return Calc(st.hp_min, st.hp_max, lv); }
int GetST(const StructCharacter& st, int lv) { return Calc(st.st_min, st.st_max, lv); }
int GetStrength(const StructCharacter& st, int lv) { return Calc(st.strength_min, st.strength_max, lv); }
int GetToughness(const StructCharacter& st, int lv) { return Calc(st.toughness_min, st.toughness_max, lv); }
int GetMagic(const StructCharacter& st, int lv) { return Calc(st.magic_min, st.magic_max, lv); }
int GetMind(const StructCharacter& st, int lv) { return Calc(st.mind_min, st.mind_max, lv); }
int GetAgility(const StructCharacter& st, int lv) { return Calc(st.agility_min, st.agility_max, lv); }
int GetLuck(const StructCharacter& st, int lv) { return Calc(st.luck_min, st.luck_max, lv); }

std::string GetSpeciesName(int species) {
  switch (static_cast<ESpecies>(species)) {
    case ESpecies::HUME: return "ヒューム";
    case ESpecies::DVER: return "ドヴェル";
    case ESpecies::DRAAK: return "ドラーク";
    case ESpecies::KEMOMY: return "ケモミー";
    default: return "種族未定義";
  }
}

std::string GetSpeciesName(const StructCharacter& st) { return GetSpeciesName(st.species); }

std::string GetPassiveName(const StructCharacter& st) {
  return st.dynamis_deck_limit_id != 0 ? "リーダースキル" : "付加スキル";
}

bool IsCharacter(const StructCharacter& st, int id) { return st.id == id; }
bool IsAll(const StructCharacter& st, int id) { return IsCharacter(st, id); }
bool IsJob(const StructCharacter& st, int id) { return st.character_job_id == id; }
bool IsSpecies(const StructCharacter& st, int id) { return st.species == id; }
bool IsClan(const StructCharacter& st, int id) { return st.clan == id; }

bool IsSex(const StructCharacter& st, int id) {
  // Testing for the opposite sex lets a character with neither code meet both requirements. An
  // `id` that is neither code demands nothing.
  if (id == ESex::MALE) return st.sex_id != ESex::FEMALE;
  if (id == ESex::FEMALE) return st.sex_id != ESex::MALE;
  return true;
}

bool IsSpeciesDicValue(const StructCharacter& st, const Filter& filter) { return Passes(filter, st.species); }
bool IsRarityDicValue(const StructCharacter& st, const Filter& filter) { return Passes(filter, st.rarity); }
bool IsJobDicValue(const StructCharacter& st, const Filter& filter) { return Passes(filter, st.character_job_id); }

bool IsGvGRegulerDicValue(const StructCharacter& st, const Filter& filter) {
  const auto hasTickedSkill = [&](EGvgRole role) {
    // Either of the two skills may supply the role. The tick is tested first, so a role that is
    // not ticked costs no lookup.
    return IsTicked(filter, ToInt(role)) && (IsArenaSkillOf(role, st.skill_type_1, st.skill_effect_1) ||
                                             IsArenaSkillOf(role, st.skill_type_2, st.skill_effect_2));
  };
  // The ticks widen the choice: a character passes on meeting any one of them.
  return filter.empty() || hasTickedSkill(EGvgRole::FRONT) || hasTickedSkill(EGvgRole::BACK) ||
         (IsTicked(filter, ADDED_SKILL_FILTER) && st.skill_gvg_id > 0);
}

const StructEquipmentWeapon* GetDefaultWeapon(const StructCharacter& st) {
  return GetDefaultWeapon(st, DBManager::Inst());
}

const StructEquipmentWeapon* GetDefaultWeapon(const StructCharacter& st, const MasterData& data) {
  // The job gives the weapon type, and the weapon is looked for among those of that type whose
  // `illust_id` is 0. An unknown job gives null.
  const auto* job = data.GetCharacterJob_ID(st.character_job_id);
  if (!job) return nullptr;
  return data.First<DBNames::m_equipment_weapon>(
      {{&StructEquipmentWeapon::category, job->weapon_type}, {&StructEquipmentWeapon::illust_id, 0}});
}

bool IsTargetOf(const StructSkillGvgPassive& skill, const StructCharacter& st) {
  switch (static_cast<EEquipmentTarget>(skill.target_type)) {
    case EEquipmentTarget::JOB: return st.character_job_id == skill.target_value;
    case EEquipmentTarget::SPECIES: return st.species == skill.target_value;
    case EEquipmentTarget::CLAN: return st.clan == skill.target_value;
    // An exact comparison, stricter than `IsSex`: a character whose code is neither male nor
    // female is not taken in by a skill for either.
    case EEquipmentTarget::SEX: return st.sex_id == skill.target_value;
    case EEquipmentTarget::ALL: return true;
    default: return false;
  }
}

}  // namespace ExStructCharacter

namespace ExStructCharacterGrowth {

int GetNextExp(const StructCharacterGrowth& st, int nextLv) {
  const int levelsGained = nextLv - 1;
  // The product is formed in 64 bits, since a large base value times the levels could overflow an
  // int.
  const float linear = static_cast<float>(std::int64_t{st.base_value} * levelsGained);
  // `coefficient_1` is in hundredths: 200 means a square. With base value 100 and `coefficient_2`
  // 10, level 4 needs 3 * 100 + 9 * 10 = 390.
  const float power = std::pow(static_cast<float>(levelsGained), static_cast<float>(st.coefficient_1) * 0.01f);
  return Saturated(std::floor(linear + power * static_cast<float>(st.coefficient_2)));
}

int GetExpToNextLv(const StructCharacterGrowth& st, float exp, int maxLv) {
  // Climbs until the next level costs more than `exp`, so it relies on a curve that does not fall.
  // If levels 2, 3 and 4 need 110, 240 and 390, then 250 gives level 3, but a `maxLv` of 3 stops
  // it at 2. A `maxLv` of 1 or less gives 0.
  int level = 0;
  while (level + 1 < maxLv && static_cast<float>(GetNextExp(st, level + 1)) <= exp) ++level;
  return level;
}

}  // namespace ExStructCharacterGrowth

}  // namespace VL
