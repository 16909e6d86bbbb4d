/*
 * Works out the numbers that characters, guests and dynamis forms bring to a fight, and the
 * formulas that turn such numbers into damage, healing, support and ailment values. The GetStatus
 * overloads lead to one that adds the default weapon to a loadout, clamps the totals and then
 * derives the powers. An owned character's dynamis starts from the same columns as a guest's, then
 * gains its weapon element and its growth by level.
 */
#include "player/StatusCalclator.h"

#include <algorithm>
#include <stdexcept>

#include "master/DBManager.h"
#include "master/ExStructs.h"
#include "player/RequiredRow.h"
#include "player/UserDataManager.h"

namespace VL {
namespace {

using CharacterStatus = StatusCalclator::CharacterStatus;
using DynamisStatus = StatusCalclator::DynamisStatus;

/// What a character has before any equipment.
constexpr float BASE_ATTACK = 100;
constexpr float BASE_DEFENSE = 150;

// Two types lead to strength, so steps of either kind add to one total. A type without an entry
// here adds nothing and raises no error.
constexpr std::pair<ECharacterStatus, int DynamisStatus::*> GROWTH_FIELDS[] = {
    {ECharacterStatus::STRENGTH, &DynamisStatus::strength},
    {ECharacterStatus::NO_ATTRIBUTE, &DynamisStatus::strength},
    {ECharacterStatus::TOUGHNESS, &DynamisStatus::toughness},
    {ECharacterStatus::MAGIC, &DynamisStatus::magic},
    {ECharacterStatus::MIND, &DynamisStatus::mind},
    {ECharacterStatus::SLASH, &DynamisStatus::slash},
    {ECharacterStatus::STRIKE, &DynamisStatus::strike},
    {ECharacterStatus::SHOOT, &DynamisStatus::shoot},
    {ECharacterStatus::FIRE, &DynamisStatus::fire},
    {ECharacterStatus::THUNDER, &DynamisStatus::thunder},
    {ECharacterStatus::WATER, &DynamisStatus::water},
    {ECharacterStatus::EARTH, &DynamisStatus::earth},
    {ECharacterStatus::DYNAMIS_GAUGE, &DynamisStatus::dynamis_gauge},
    {ECharacterStatus::DYNAMIS_REGULAR_SKILL, &DynamisStatus::dynamis_quest_regilar_lv},
    {ECharacterStatus::DYNAMIS_QUEST_SKILL, &DynamisStatus::dynamis_quest_skill_lv},
    {ECharacterStatus::DYNAMIS_GVG_SKILL, &DynamisStatus::dynamis_gvg_skill_lv},
    {ECharacterStatus::DYNAMIS_BUFF, &DynamisStatus::dynamis_buff},
    {ECharacterStatus::DYNAMIS_DEBUFF, &DynamisStatus::dynamis_debuff},
};

// The shared pointer is a temporary, so the reference is good only while the store still holds the
// record.
const API::user_character& OwnedCharacter(int characterId) {
  return RequiredRow(UserDataManager::Inst().GetCharacter(characterId).get(), "user_character", characterId);
}

// Adds to the caller's totals in place, so passing the same loadout through GetStatus twice counts
// the weapon twice.
void AddDefaultWeapon(const StructCharacter& character, EquipmentStatusParam& equipment) {
  const StructEquipmentWeapon* weapon = ExStructCharacter::GetDefaultWeapon(character);
  if (!weapon) throw std::runtime_error(fmt::format("job {} has no default weapon.", character.character_job_id));
  equipment.Add(ExStructEquipmentWeapon::GetStatus(*weapon));
}

// Runs after the default weapon is added, so that a penalty is first set off against it: -30
// attack and a weapon of 50 leave 20, where clamping first would leave 50. Elements are not
// clamped.
void DropNegativeTotals(EquipmentStatusParam& equipment) {
  for (int* total : {&equipment.HP, &equipment.ST, &equipment.Attack, &equipment.Defense, &equipment.MagicAttack,
                     &equipment.MagicDefense}) {
    *total = std::max(*total, 0);
  }
}

// A status of 40 is neutral, as 40 * 0.025 is 1: equipment 200 with base 100 gives 300 at status
// 40 and 600 at status 80. The cast drops the fraction.
int Effective(int equipment, float base, int status) {
  return static_cast<int>((static_cast<float>(equipment) + base) * static_cast<float>(status) * 0.025f);
}

template <class From, class To>
void CopyElements(const From& from, To& to) {
  to.fire = from.fire;
  to.thunder = from.thunder;
  to.water = from.water;
  to.earth = from.earth;
}

/// An element row replaces whatever the status has so far.
void ApplyElementRow(int elementId, CharacterStatus& status) {
  // Without a row the elements already in the status stand; with one, even its zeros overwrite
  // them.
  if (const auto* row = DBManager::Inst().GetCharacterElement_ID(elementId)) CopyElements(*row, status);
}

/// The columns that a character's and a guest's dynamis share.
template <class Row>
DynamisStatus BaseDynamisStatus(const Row* row) {
  // This check lets GetDynamisStatus dereference the same pointer afterwards. Fields not filled
  // below keep their defaults, such as 1 for the skill levels.
  if (!row) throw std::runtime_error("undefined dynamis.");
  DynamisStatus status;
  status.strength = row->strength;
  status.toughness = row->toughness;
  status.magic = row->magic;
  status.mind = row->mind;
  CopyElements(*row, status);
  status.dynamis_gauge = row->max_dynamis_gauge;
  return status;
}

void ApplyWeaponElement(const StructDynamis& dynamis, DynamisStatus& status) {
  const auto element = static_cast<EEffectElement>(dynamis.weapon_element);
  if (element == EEffectElement::SLASH) status.slash = dynamis.weapon_element_value;
  if (element == EEffectElement::STRIKE) status.strike = dynamis.weapon_element_value;
  if (element == EEffectElement::SHOOT) status.shoot = dynamis.weapon_element_value;
}

// Steps add up: with +5 at level 10 and +5 at level 20, level 15 gains 5 and level 20 gains 10. An
// id without steps throws, but steps that all lie above the level just add nothing.
void ApplyGrowth(int growthId, int level, DynamisStatus& status) {
  const auto steps = DBManager::Inst().GetDynamisGrowth_ID(growthId);
  if (steps.empty()) throw std::runtime_error("undefined dynamis growth.");
  for (const auto* step : steps) {
    if (step->release_lv > level) continue;
    for (const auto& [type, field] : GROWTH_FIELDS) {
      if (step->growth_type == type) status.*field += step->growth_value;
    }
  }
}

}  // namespace

float DynamisStatus::GetElementValue(EEffectElement ele) const {
  switch (ele) {
    case EEffectElement::FIRE: return static_cast<float>(fire);
    case EEffectElement::THUNDER: return static_cast<float>(thunder);
    case EEffectElement::WATER: return static_cast<float>(water);
    case EEffectElement::EARTH: return static_cast<float>(earth);
    default: return 0;
  }
}

CharacterStatus StatusCalclator::GetStatus(int characterId, bool isEquipment) {
  return GetStatus(OwnedCharacter(characterId), isEquipment);
}

CharacterStatus StatusCalclator::GetStatus(const API::user_character& charaData, bool isEquipment) {
  EquipmentStatusParam equipment;
  if (isEquipment) equipment = UserDataManager::Inst().GetEquipment(charaData.character_id);
  return GetStatus(charaData, equipment);
}

CharacterStatus StatusCalclator::GetStatus(int characterId, EquipmentStatusParam& equipData) {
  return GetStatus(OwnedCharacter(characterId), equipData);
}

CharacterStatus StatusCalclator::GetStatus(const API::user_character& charaData, EquipmentStatusParam& equipData) {
  const StructCharacter& row = RequiredRow(charaData.GetStruct(), "m_character", charaData.character_id);
  AddDefaultWeapon(row, equipData);
  DropNegativeTotals(equipData);

  CharacterStatus status;
  status.lv = charaData.lv;
  status.hp = equipData.HP + charaData.GetHP(&row);
  status.st = equipData.ST + charaData.GetST(&row);
  status.strength = charaData.GetStrength(&row);
  status.toughness = charaData.GetToughness(&row);
  status.magic = charaData.GetMagic(&row);
  status.mind = charaData.GetMind(&row);
  status.agility = charaData.GetAgility(&row);
  status.luck = charaData.GetLuck(&row);
  // Base and status enter only these powers: with a total attack of 200 and strength 80,
  // entity.attack is 600 while disp.attack stays 200.
  status.entity = {Effective(equipData.Attack, BASE_ATTACK, status.strength),
                   Effective(equipData.Defense, BASE_DEFENSE, status.toughness),
                   Effective(equipData.MagicAttack, BASE_ATTACK, status.magic),
                   Effective(equipData.MagicDefense, BASE_DEFENSE, status.mind)};
  status.disp = {equipData.Attack, equipData.Defense, equipData.MagicAttack, equipData.MagicDefense};
  status.fire = equipData.Fire;
  status.thunder = equipData.Thunder;
  status.water = equipData.Water;
  status.earth = equipData.Earth;
  ApplyElementRow(row.character_element_id, status);
  return status;
}

DynamisStatus StatusCalclator::GetDynamisStatus(int characterId, int characterLevel) {
  if (characterLevel == 0) {
    const auto owned = UserDataManager::Inst().GetCharacter(characterId);
    characterLevel = owned ? owned->lv : 1;
  }
  const StructDynamis* dynamis = DBManager::Inst().GetDynamis_CharacterID(characterId);
  DynamisStatus status = BaseDynamisStatus(dynamis);
  ApplyWeaponElement(*dynamis, status);
  ApplyGrowth(dynamis->dynamis_growth_id, characterLevel, status);
  return status;
}

// A guest's powers stand ready in its row, so neither Effective nor a default weapon is applied.
// Strength and toughness stay 0.
CharacterStatus StatusCalclator::GetGuestStatus(int guestId) {
  const auto& guest = RequiredRow(DBManager::Inst().GetCharacterGuest_ID(guestId), "m_character_guest", guestId);
  CharacterStatus status;
  status.lv = 1;
  status.hp = guest.hp;
  status.st = guest.st;
  status.magic = guest.magic;
  status.mind = guest.mind;
  status.agility = guest.agility;
  status.luck = guest.luck;
  status.entity = status.disp = {guest.attack, guest.defense, guest.magic_attack, guest.magic_defense};
  ApplyElementRow(guest.character_element_id, status);
  return status;
}

DynamisStatus StatusCalclator::GetGuestDynamisStatus(int guestId) {
  return BaseDynamisStatus(DBManager::Inst().GetDynamisGuest_CharacterGuestID(guestId));
}

// Attack 1000 against defense 800 gives 500 - 200 = 300. Defense above twice the attack gives a
// negative result, which is not clamped here.
float StatusCalclator::GetBaseDamage(float atk, float def) { return atk * 0.5f + def * -0.25f; }

float StatusCalclator::GetAttackSkillValue(float skillEffectValue, float ele1, float ele2, float ele1d, float ele2d,
                                           float etcWeight) {
  // With a skill value of 200, ele1 50, ele1d 10, ele2 20, ele2d 0 and weight 1, this is 1.5 * 200
  // * 1.1 = 330 and the result about 264.
  const float raised = (1 + ele1 * 0.01f) * skillEffectValue * (1 + ele1d * 0.01f);
  return (1 - ele2d * 0.01f) * ((1 - ele2 * 0.01f) * raised) * etcWeight;
}

// Value 200 and param 100 give 86 * 200 * 0.01 + 200 = 372; param 0 still gives 202.
float StatusCalclator::GetHealSkillValue(float skillEffectValue, float param) {
  return (param * 0.85f + 1) * skillEffectValue * 0.01f + skillEffectValue;
}

// Param is added, not multiplied, so it counts even for a skill value of 0. Value 50 and param 20
// give (47.5 + 3) * 0.01 = 0.505.
float StatusCalclator::GetHealRateSkillValue(float skillEffectValue, float param) {
  return (skillEffectValue * 0.95f + param * 0.15f) * 0.01f;
}

// Value 100 and param 40 give 1.2 * 100 * 0.009 = 1.08.
float StatusCalclator::GetSupportSkillValue(float skillEffectValue, float param) {
  return (param * 0.005f + 1) * skillEffectValue * 0.009f;
}

// With all four at 0 the result is 0.03. Here ele1d weighs three times as much as in
// GetAttackSkillValue: ele1 50 and ele1d 20 give 1.5 * 1.6 * 0.03 = 0.072.
float StatusCalclator::GetAilmentValue(float ele1, float ele2, float ele1d, float ele2d) {
  const float raised = (1 + ele1 * 0.01f) * (1 + ele1d * 0.03f);
  return (1 - ele2d * 0.01f) * ((1 - ele2 * 0.01f) * raised) * 0.03f;
}

}  // namespace VL
