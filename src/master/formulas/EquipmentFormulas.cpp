/*
 * Turns equipment rows into `EquipmentStatusParam` values and decides whether a bonus applies to a
 * character. Each plain `GetStatus` copies the statuses that its row has and adds the elements
 * through `WithElement`. The two conditional overloads meet in `BonusFor`, which tests level and
 * target before it builds anything; they differ only in whether the character is handed in or
 * looked up by ID.
 */
#include "master/formulas/EquipmentFormulas.h"

#include "master/DBManager.h"
#include "master/formulas/CharacterFormulas.h"

namespace VL {
namespace {

// Serves accessories and bonuses, whose rows name these six columns alike. The designated
// initializers must keep the order in which the fields are declared.
template <class Row>
EquipmentStatusParam SixStatusesOf(const Row& st) {
  return {.HP = st.hp,
          .ST = st.st,
          .Attack = st.attack,
          .Defense = st.defense,
          .MagicAttack = st.magic_attack,
          .MagicDefense = st.magic_defense};
}

// Takes and returns the status by value so that calls can be nested, as an accessory with two
// elements needs.
EquipmentStatusParam WithElement(EquipmentStatusParam status, int element, int value) {
  status.AddElement(element, value);
  return status;
}

// `character` may be null, so each case that looks at the character tests the pointer first.
bool IsFor(const StructEquipmentBonus& bonus, const StructCharacter* character) {
  using namespace ExStructCharacter;
  const int value = bonus.equipment_bonus_value;
  switch (static_cast<EEquipmentTarget>(bonus.equipment_bonus_category)) {
    // A value of 0 means every character, and is tested before the pointer so that an unknown
    // character gets the bonus too.
    case EEquipmentTarget::CHARACTER: return value == 0 || (character && IsCharacter(*character, value));
    case EEquipmentTarget::JOB: return character && IsJob(*character, value);
    case EEquipmentTarget::SPECIES: return character && IsSpecies(*character, value);
    case EEquipmentTarget::CLAN: return character && IsClan(*character, value);
    case EEquipmentTarget::SEX: return character && IsSex(*character, value);
    // `ALL` ends up here together with any unlisted code, so an unknown category is open to
    // everyone. `IsTargetOf` does the reverse and refuses unknown codes.
    default: return true;
  }
}

std::optional<EquipmentStatusParam> BonusFor(const StructEquipmentBonus& bonus, const StructCharacter* character,
                                             int lv) {
  // Reaching the level is enough: with `lv_cap` 20, level 19 gets nothing and level 20 gets the
  // bonus.
  if (lv < bonus.lv_cap || !IsFor(bonus, character)) return std::nullopt;
  return ExStructEquipmentBonus::GetStatus(bonus);
}

}  // namespace

EquipmentStatusParam ExStructEquipmentWeapon::GetStatus(const StructEquipmentWeapon& st) {
  return WithElement({.Attack = st.attack, .MagicAttack = st.magic_attack}, st.element, st.element_value);
}

EquipmentStatusParam ExStructEquipmentArmor::GetStatus(const StructEquipmentArmor& st) {
  return WithElement({.Defense = st.defense, .MagicDefense = st.magic_defense}, st.element, st.element_value);
}

EquipmentStatusParam ExStructEquipmentAccessory::GetStatus(const StructEquipmentAccessory& st) {
  return WithElement(WithElement(SixStatusesOf(st), st.element_1, st.element_value_1), st.element_2,
                     st.element_value_2);
}

EquipmentStatusParam ExStructEquipmentBonus::GetStatus(const StructEquipmentBonus& st) {
  return WithElement(SixStatusesOf(st), st.element, st.element_value);
}

std::optional<EquipmentStatusParam> ExStructEquipmentBonus::GetStatus(const StructEquipmentBonus& st,
                                                                      const StructCharacter& ch, int lv) {
  return BonusFor(st, &ch, lv);
}

std::optional<EquipmentStatusParam> ExStructEquipmentBonus::GetStatus(const StructEquipmentBonus& st, int characterID,
                                                                      int lv) {
  // The result of the lookup goes on without a test because `IsFor` copes with null.
  return BonusFor(st, DBManager::Inst().GetCharacter_ID(characterID), lv);
}

}  // namespace VL
