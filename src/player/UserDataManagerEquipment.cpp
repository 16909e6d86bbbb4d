/*
 * Works out the status values that equipment gives a character, and reads the lock and the signs
 * of single pieces. GetEquipment walks the slots that a character wears and sums
 * GetEquipmentStatus over them; that method finds the owned piece by type and id, then adds its
 * values, those of its master row and a bonus. For weapons and armor the bonus is taken from the
 * worn slot or, failing that, from GetEquipmentBonus. Missing pieces, rows and characters
 * contribute nothing instead of failing.
 */
#include "master/DBManager.h"
#include "master/ExStructs.h"
#include "player/RecordQueries.h"
#include "player/UserDataManager.h"

namespace VL {

using namespace API;

namespace {

// Magic attack is a parameter because the records name it differently: magic_attack on a worn
// slot, magic on an owned piece. The other fields must have the same names in both.
template <class Record>
EquipmentStatusParam ValuesOf(const Record& record, int magicAttack) {
  EquipmentStatusParam values;
  values.HP = record.hp;
  values.ST = record.st;
  values.Attack = record.attack;
  values.Defense = record.defense;
  values.MagicAttack = magicAttack;
  values.MagicDefense = record.magic_defense;
  values.Fire = record.fire;
  values.Thunder = record.thunder;
  values.Water = record.water;
  values.Earth = record.earth;
  return values;
}

/// The values that the server has put on the slot, if this character wears the piece.
std::optional<EquipmentStatusParam> WornValues(const UserDataManager& store, EEquipmentType type, int id,
                                               int characterId) {
  for (const auto& slot : store._user_character_equipment) {
    // Type and id are compared together, so a weapon and an armor that share an id are not
    // confused. A piece worn by another character does not count as worn here.
    if (slot->character_id == characterId && slot->Key() == RowKey{ToInt(type), id}) {
      return ValuesOf(*slot, slot->magic_attack);
    }
  }
  return std::nullopt;
}

/// A worn piece's bonus comes from the server; for one that is only tried on, it is worked out here.
template <class Row>
EquipmentStatusParam SignableStatus(const UserDataManager& store, EEquipmentType type, const SignableEquipment& piece,
                                    const Row* row, EquipmentStatusParam (*statusOf)(const Row&), int characterId) {
  EquipmentStatusParam sum = ValuesOf(piece, piece.magic);
  if (row) sum.Add(statusOf(*row));
  // One source of the bonus or the other is used, never both, or a worn piece would have it
  // counted twice. Worn values count even if the master row is missing, while the calculated bonus
  // needs the row for its id.
  if (const auto worn = WornValues(store, type, piece.id, characterId)) {
    sum.Add(*worn);
  } else if (row && row->equipment_bonus_id != 0) {
    sum.Add(store.GetEquipmentBonus(row->equipment_bonus_id, characterId));
  }
  return sum;
}

// Unlike weapons and armor, an accessory adds no values from its own record: the sum is the master
// row plus the worn slot. One that this character does not wear therefore shows the master values
// alone.
EquipmentStatusParam AccessoryStatus(const UserDataManager& store, const user_equipment_accessory& piece,
                                     int characterId) {
  EquipmentStatusParam sum;
  if (const auto* row = DBManager::Inst().GetEquipmentAccessory_ID(piece.accessory_id)) {
    sum.Add(ExStructEquipmentAccessory::GetStatus(*row));
  }
  if (const auto worn = WornValues(store, EEquipmentType::ACCESSORY, piece.id, characterId)) sum.Add(*worn);
  return sum;
}

// Weapon and armor signs keep the id of their piece in different members, so the caller passes a
// pointer to the right one. Row and piece may each be null, independently of the other.
template <class Row, class Sign>
EquipmentSignDataParam SignData(const Row* row, const SignableEquipment* piece, const Records<Sign>& signs,
                                int Sign::* pieceId) {
  EquipmentSignDataParam data;
  if (row) {
    data.MaxSignNum = row->max_sign_num;
    data.FirstSignNum = row->first_sign_num;
  }
  // Without an owned piece the result still carries the limits of the master row, but no released
  // slots and no signs.
  if (!piece) return data;
  data.ReleaseSignNum = piece->slot_num;
  // The dictionary is keyed by slot number, so if two records name the same slot, the later one
  // stays.
  for (const auto& sign : Where(signs, pieceId, piece->id)) data.nowSignDataDic[sign->slot_no] = sign->sign_id;
  return data;
}

}  // namespace

EquipmentStatusParam UserDataManager::GetEquipment(int characterId) const {
  EquipmentStatusParam sum;
  for (const auto& slot : Where(_user_character_equipment, &user_character_equipment::character_id, characterId)) {
    // The slot stores its category as a number with the same values as EEquipmentType. A category
    // that GetEquipmentStatus does not handle adds an empty status.
    sum.Add(GetEquipmentStatus(static_cast<EEquipmentType>(slot->category), slot->user_equipment_id, characterId));
  }
  return sum;
}

EquipmentStatusParam UserDataManager::GetEquipmentStatus(EEquipmentType equipmentType, int id, int characterId) const {
  const DBManager& db = DBManager::Inst();
  if (equipmentType == EEquipmentType::WEAPON) {
    if (const auto weapon = Find<user_equipment_weapon>({id})) {
      return SignableStatus(*this, equipmentType, *weapon, db.GetEquipmentWeapon_ID(weapon->weapon_id),
                            ExStructEquipmentWeapon::GetStatus, characterId);
    }
  } else if (equipmentType == EEquipmentType::ARMOR) {
    if (const auto armor = Find<user_equipment_armor>({id})) {
      return SignableStatus(*this, equipmentType, *armor, db.GetEquipmentArmor_ID(armor->armor_id),
                            ExStructEquipmentArmor::GetStatus, characterId);
    }
  } else if (equipmentType == EEquipmentType::ACCESSORY) {
    if (const auto accessory = Find<user_equipment_accessory>({id})) {
      return AccessoryStatus(*this, *accessory, characterId);
    }
  }
  // An unhandled type or a piece that is not found ends here, and the default status leaves a sum
  // unchanged.
  return {};
}

EquipmentStatusParam UserDataManager::GetEquipmentBonus(int bonusId, int characterId) const {
  EquipmentStatusParam sum;
  const auto character = GetCharacter(characterId);
  // The rows below are judged by the character's level, so an unknown character gets no bonus.
  if (!character) return sum;
  for (const auto* row : DBManager::Inst().GetEquipmentBonus_ID(bonusId)) {
    // One bonus id can have several rows. Each row that yields a status for this character and
    // level is added, so they stack.
    if (const auto bonus = ExStructEquipmentBonus::GetStatus(*row, characterId, character->lv)) sum.Add(*bonus);
  }
  return sum;
}

// The categories exclude each other, so at most one lookup runs. Another category or an unknown
// piece leaves the pointer null and counts as not locked.
bool UserDataManager::GetIsLock(EItemCategory category, int userEquipmentId) const {
  std::shared_ptr<const OwnedEquipment> piece;
  if (category == EItemCategory::EQUIPMENT_WEAPON) piece = Find<user_equipment_weapon>({userEquipmentId});
  if (category == EItemCategory::EQUIPMENT_ARMOR) piece = Find<user_equipment_armor>({userEquipmentId});
  if (category == EItemCategory::EQUIPMENT_ACCESSORY) piece = Find<user_equipment_accessory>({userEquipmentId});
  return piece && piece->is_locked;
}

// The resource id selects the master row and the user equipment id the owned piece, so the limits
// can be read without owning one. Categories other than weapon and armor give default data.
EquipmentSignDataParam UserDataManager::GetSignData(EItemCategory category, int userEquipmentId, int resourceId) const {
  if (category == EItemCategory::EQUIPMENT_WEAPON) {
    return SignData(DBManager::Inst().GetEquipmentWeapon_ID(resourceId),
                    Find<user_equipment_weapon>({userEquipmentId}).get(), _user_equipment_weapon_sign,
                    &user_equipment_weapon_sign::user_weapon_id);
  }
  if (category == EItemCategory::EQUIPMENT_ARMOR) {
    return SignData(DBManager::Inst().GetEquipmentArmor_ID(resourceId),
                    Find<user_equipment_armor>({userEquipmentId}).get(), _user_equipment_armor_sign,
                    &user_equipment_armor_sign::user_armor_id);
  }
  return {};
}

}  // namespace VL
