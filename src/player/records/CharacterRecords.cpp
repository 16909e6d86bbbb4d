/*
 * Fills character records from a reply's map and works out a character's totals. The constructors
 * read through `FieldReader`, so a key must match its member's name unless it is spelled out. The
 * stat getters add what the character has earned to the value its master row gives at the current
 * `lv`, and they reach that row through `RowOf`.
 */
#include "player/records/CharacterRecords.h"

#include "master/DBManager.h"
#include "master/ExStructs.h"
#include "player/RequiredRow.h"
#include "player/records/FieldReader.h"

namespace VL::API {
namespace {

constexpr int LEVELS_PER_RARITY = 10;
constexpr int LEVELS_PER_RANK = 5;

// Looks the row up by `character_id` just when `given` is null. A given row is not compared with
// the character, so the caller must pass the matching one.
const StructCharacter& RowOf(const user_character& character, const StructCharacter* given) {
  return RequiredRow(given ? given : character.GetStruct(), "m_character", character.character_id);
}

}  // namespace

user_character::user_character(const Json& context) {
  VL_READ_FIELDS(context, character_id, lv, exp, rank, app, hp, st, strength, toughness, magic, mind, agility, luck,
                 is_in_expedition);
}

const StructCharacter* user_character::GetStruct() const { return DBManager::Inst().GetCharacter_ID(character_id); }

int user_character::GetMaxLv(const StructCharacter* stChar) const {
  // Rarity 4 and rank 2 give 4 * 10 + 2 * 5 = 50.
  return RowOf(*this, stChar).rarity * LEVELS_PER_RARITY + rank * LEVELS_PER_RANK;
}

int user_character::GetHP(const StructCharacter* stChar) const {
  return ExStructCharacter::GetHP(RowOf(*this, stChar), lv) + hp;
}

int user_character::GetST(const StructCharacter* stChar) const {
  return ExStructCharacter::GetST(RowOf(*this, stChar), lv) + st;
}

int user_character::GetStrength(const StructCharacter* stChar) const {
  return ExStructCharacter::GetStrength(RowOf(*this, stChar), lv) + strength;
}

int user_character::GetToughness(const StructCharacter* stChar) const {
  return ExStructCharacter::GetToughness(RowOf(*this, stChar), lv) + toughness;
}

int user_character::GetMagic(const StructCharacter* stChar) const {
  return ExStructCharacter::GetMagic(RowOf(*this, stChar), lv) + magic;
}

int user_character::GetMind(const StructCharacter* stChar) const {
  return ExStructCharacter::GetMind(RowOf(*this, stChar), lv) + mind;
}

int user_character::GetAgility(const StructCharacter* stChar) const {
  return ExStructCharacter::GetAgility(RowOf(*this, stChar), lv) + agility;
}

int user_character::GetLuck(const StructCharacter* stChar) const {
  return ExStructCharacter::GetLuck(RowOf(*this, stChar), lv) + luck;
}

LearntSkill::LearntSkill(const Json& context) { VL_READ_FIELDS(context, user_id, character_id, skill_id, lv); }

user_character_ability_panel::user_character_ability_panel(const Json& context) {
  // The status passes through an int because `FieldReader` would treat an enum as a nested record.
  // Code 2 becomes OPENED, and a context that is no map leaves 0, which is INVALID.
  int statusCode = 0;
  VL_READ_FIELDS(context, user_id, character_id, panel_id, x, y)("status", statusCode);
  status = static_cast<EAbilityPanelStatus>(statusCode);
}

}  // namespace VL::API
