/*
 * Turns records of the weapon, armor and accessory tables into one common row, so that callers
 * need not tell the tables apart. Find picks the table by type, and overload resolution picks the
 * From that fits the record; each From fills the shared columns through Common and adds its own.
 * The functions at the end map an equipment type to its name and item category, and a status to
 * its value.
 */
#include "inventory/EquipmentRow.h"

#include "assets/AssetPaths.h"
#include "master/DBManager.h"
#include "master/formulas/EquipmentFormulas.h"

namespace VL {
namespace {

void AddElement(EquipmentRow& row, int element, int value) {
  // An element of 0 adds no entry. An accessory with element_1 at 0 and element_2 at 3 thus gets a
  // single entry, at index 0.
  if (element > 0) row.elements.push_back({static_cast<ECharacterStatus>(element), value});
}

template <class Record>
EquipmentRow Common(const Record& record, const EquipmentStatusParam& status) {
  // Fields left out here keep the defaults of EquipmentRow, 0 or false, until a caller fills those
  // that its table has.
  return {.name = record.name,
          .description = record.description,
          .picturePath = AssetPaths::PATH_EQUIPMENT + std::to_string(record.illust_id),
          .illustID = record.illust_id,
          .rarity = record.rarity,
          .status = status,
          .elements = {}};
}

// For the tables with a single element and with bonus and sign columns. Accessories have two
// element columns and go through Common directly.
template <class Record>
EquipmentRow Signable(const Record& record, const EquipmentStatusParam& status) {
  EquipmentRow row = Common(record, status);
  AddElement(row, record.element, record.element_value);
  row.bonusID = record.equipment_bonus_id;
  row.maxSignNum = record.max_sign_num;
  return row;
}

EquipmentRow From(const StructEquipmentWeapon& weapon) {
  EquipmentRow row = Signable(weapon, ExStructEquipmentWeapon::GetStatus(weapon));
  row.weaponType = weapon.category;
  return row;
}

EquipmentRow From(const StructEquipmentArmor& armor) {
  EquipmentRow row = Signable(armor, ExStructEquipmentArmor::GetStatus(armor));
  row.sexCap = armor.sex_cap;
  return row;
}

EquipmentRow From(const StructEquipmentAccessory& accessory) {
  EquipmentRow row = Common(accessory, ExStructEquipmentAccessory::GetStatus(accessory));
  AddElement(row, accessory.element_1, accessory.element_value_1);
  AddElement(row, accessory.element_2, accessory.element_value_2);
  row.sexCap = accessory.sex_cap;
  row.isWornOnce = accessory.overlap_cap == 1;
  return row;
}

}  // namespace

std::optional<EquipmentRow> EquipmentRow::Find(EEquipmentType type, int id) {
  // A missing record is a null pointer and becomes an empty optional; otherwise the pointer's type
  // selects From.
  const auto read = [](const auto* record) { return record ? std::optional(From(*record)) : std::nullopt; };
  switch (type) {
    case EEquipmentType::WEAPON: return read(DBManager::Inst().GetEquipmentWeapon_ID(id));
    case EEquipmentType::ARMOR: return read(DBManager::Inst().GetEquipmentArmor_ID(id));
    case EEquipmentType::ACCESSORY: return read(DBManager::Inst().GetEquipmentAccessory_ID(id));
    default: return std::nullopt;
  }
}

const char* KindName(EEquipmentType type) {
  if (type == EEquipmentType::WEAPON) return "weapon";
  // Accessory is also the answer for a type outside the three, where ItemCategoryOf gives INVALID.
  return type == EEquipmentType::ARMOR ? "armor" : "accessory";
}

EItemCategory ItemCategoryOf(EEquipmentType type) {
  switch (type) {
    case EEquipmentType::WEAPON: return EItemCategory::EQUIPMENT_WEAPON;
    case EEquipmentType::ARMOR: return EItemCategory::EQUIPMENT_ARMOR;
    case EEquipmentType::ACCESSORY: return EItemCategory::EQUIPMENT_ACCESSORY;
    default: return EItemCategory::INVALID;
  }
}

int ValueOf(const EquipmentStatusParam& sum, ECharacterStatus status) {
  switch (status) {
    using enum ECharacterStatus;
    case HP: return sum.HP;
    case ST: return sum.ST;
    case ATTACK: return sum.Attack;
    case DEFENCE: return sum.Defense;
    case MAGIC_ATTACK: return sum.MagicAttack;
    case MAGIC_DEFENCE: return sum.MagicDefense;
    case FIRE: return sum.Fire;
    case THUNDER: return sum.Thunder;
    case WATER: return sum.Water;
    case EARTH: return sum.Earth;
    default: return 0;
  }
}

}  // namespace VL
