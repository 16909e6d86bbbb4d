#pragma once

#include <map>
#include <string>

#include "master/records/CharacterRecords.h"

namespace VL {

class MasterData;
struct StructEquipmentWeapon;
struct StructSkillGvgPassive;

namespace ExStructCharacter {

// A status on the straight line from `min` at level 1 to `max` at level 80, in single precision and cut towards zero.
int Calc(int min, int max, int lv);
int GetHP(const StructCharacter& st, int lv);
int GetST(const StructCharacter& st, int lv);
int GetStrength(const StructCharacter& st, int lv);
int GetToughness(const StructCharacter& st, int lv);
int GetMagic(const StructCharacter& st, int lv);
int GetMind(const StructCharacter& st, int lv);
int GetAgility(const StructCharacter& st, int lv);
int GetLuck(const StructCharacter& st, int lv);

std::string GetSpeciesName(int species);
std::string GetSpeciesName(const StructCharacter& st);
std::string GetPassiveName(const StructCharacter& st);

bool IsCharacter(const StructCharacter& st, int id);
bool IsAll(const StructCharacter& st, int id);
bool IsJob(const StructCharacter& st, int id);
bool IsSpecies(const StructCharacter& st, int id);
bool IsClan(const StructCharacter& st, int id);
// Only the opposite sex fails a requirement.
bool IsSex(const StructCharacter& st, int id);

// Which codes of a list filter are ticked. An empty filter passes everyone.
using Filter = std::map<int, bool>;
bool IsSpeciesDicValue(const StructCharacter& st, const Filter& filter);
bool IsRarityDicValue(const StructCharacter& st, const Filter& filter);
bool IsJobDicValue(const StructCharacter& st, const Filter& filter);
// The keys are 1 for a front skill, 2 for a back skill and 3 for an added skill.
bool IsGvGRegulerDicValue(const StructCharacter& st, const Filter& filter);

// The weapon whose statuses the character always has, from the client's store or from `data`.
const StructEquipmentWeapon* GetDefaultWeapon(const StructCharacter& st);
const StructEquipmentWeapon* GetDefaultWeapon(const StructCharacter& st, const MasterData& data);

// Whether an arena passive skill's target (a job, species, clan, sex, or everyone) takes in the character.
bool IsTargetOf(const StructSkillGvgPassive& skill, const StructCharacter& st);

}  // namespace ExStructCharacter

namespace ExStructCharacterGrowth {

// The total experience at which `nextLv` is reached.
int GetNextExp(const StructCharacterGrowth& st, int nextLv);
// The level that `exp` reaches, but at most `maxLv` - 1: the caller tests for the last level itself.
int GetExpToNextLv(const StructCharacterGrowth& st, float exp, int maxLv);

}  // namespace ExStructCharacterGrowth

}  // namespace VL
