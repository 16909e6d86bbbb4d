/*
 * Gathers the player's equipment from the store into pieces of one type. All reads a whole table
 * into a new list, and Find searches such a list, so both give copies that do not follow later
 * changes. SignData and WornBy instead ask the store at each call.
 */
#include "inventory/OwnedPiece.h"

#include <algorithm>

#include "master/DBManager.h"
#include "master/records/CharacterRecords.h"
#include "player/UserDataManager.h"

namespace VL {
namespace {

EquipmentStatusParam OwnValues(const API::OwnedEquipment&) { return {}; }
// The values are positional, so their order must match the fields of EquipmentStatusParam. Records
// that are not signable take the overload above and get a default status.
EquipmentStatusParam OwnValues(const API::SignableEquipment& piece) {
  return {piece.hp,   piece.st,      piece.attack, piece.defense, piece.magic, piece.magic_defense,
          piece.fire, piece.thunder, piece.water,  piece.earth};
}

template <class Record>
std::vector<OwnedPiece> Read(EEquipmentType type, const API::Records<Record>& table, int Record::* masterID) {
  std::vector<OwnedPiece> pieces;
  for (const auto& record : table) {
    // The member pointer says where the master id is, since each table names that column
    // differently.
    pieces.push_back({type, record->id, *record.*masterID, record->created_at, OwnValues(*record)});
  }
  return pieces;
}

}  // namespace

std::vector<OwnedPiece> OwnedPiece::All(EEquipmentType type) {
  const UserDataManager& player = UserDataManager::Inst();
  switch (type) {
    using enum EEquipmentType;
    case WEAPON: return Read(type, player._user_equipment_weapon, &API::user_equipment_weapon::weapon_id);
    case ARMOR: return Read(type, player._user_equipment_armor, &API::user_equipment_armor::armor_id);
    case ACCESSORY: return Read(type, player._user_equipment_accessory, &API::user_equipment_accessory::accessory_id);
    default: return {};
  }
}

std::optional<OwnedPiece> OwnedPiece::Find(EEquipmentType type, int id) {
  const std::vector<OwnedPiece> pieces = All(type);
  const auto found = std::ranges::find(pieces, id, &OwnedPiece::id);
  return found == pieces.end() ? std::nullopt : std::optional(*found);
}

EquipmentSignDataParam OwnedPiece::SignData() const {
  return UserDataManager::Inst().GetSignData(ItemCategoryOf(type), id, masterID);
}

int OwnedPiece::WornBy() const {
  // The key is the type and the id together. Without a link nobody wears the piece, which is told
  // as 0.
  const auto link = UserDataManager::Inst().Find<API::user_character_equipment>({ToInt(type), id});
  return link ? link->character_id : 0;
}

std::string WearerName(int characterID) {
  if (characterID < 1) return {};
  const StructCharacter* character = DBManager::Inst().GetCharacter_ID(characterID);
  // The name comes from the character's illustration, so a failed lookup of either record gives an
  // empty name.
  const StructIllust* illust = character ? DBManager::Inst().GetIllust_ID(character->illust_id) : nullptr;
  return illust ? std::string(illust->name) : "";
}

}  // namespace VL
