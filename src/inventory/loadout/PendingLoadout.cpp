/*
 * Holds a choice of equipment for one character that has not been sent yet. The constructor
 * derives the slots from the character's limits and fills them with what the store says is worn.
 * Put and Propose then change only this copy, CandidatesFor lists what may go into a slot, Compare
 * sets the choice against the stored equipment, and ToRequest turns it into IDs. Who wears a piece
 * is still read from the store, so it does not follow pending changes.
 */
#include "inventory/loadout/PendingLoadout.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Log.h"
#include "master/DBManager.h"
#include "master/formulas/CharacterFormulas.h"
#include "player/UserDataManager.h"

namespace VL {
namespace {

/// A character's values as its pages show them. A character, or a job, that the master data lacks has its equipment's.
EquipmentStatusParam ShownValues(int characterID, EquipmentStatusParam equipment) {
  const StructCharacter* row = DBManager::Inst().GetCharacter_ID(characterID);
  if (!row || !ExStructCharacter::GetDefaultWeapon(*row)) return equipment;
  const auto s = StatusCalclator::GetStatus(characterID, equipment);
  // The values are assigned by position, so this order must match the fields of
  // EquipmentStatusParam.
  return {s.hp,   s.st,      s.disp.attack, s.disp.defense, s.disp.magic_attack, s.disp.magic_defense,
          s.fire, s.thunder, s.water,       s.earth};
}

bool IsOnExpedition(const OwnedPiece& piece) {
  const auto wearer = UserDataManager::Inst().GetCharacter(piece.WornBy());
  return wearer && wearer->is_in_expedition == 1;
}

}  // namespace

PendingLoadout::PendingLoadout(int characterID) : _characterID(characterID) {
  const DBManager& master = DBManager::Inst();
  _character = master.GetCharacter_ID(characterID);
  if (!_character) LogError(fmt::format("character is null : characterID = {}", characterID));
  const int jobID = _character ? _character->character_job_id : 0;
  const StructCharacterJob* job = _character ? master.GetCharacterJob_ID(jobID) : nullptr;
  if (_character && !job) LogError(fmt::format("job is null : jobID = {}", jobID));
  // Without its job no weapon is the character's kind.
  _weaponType = job ? job->weapon_type : 0;

  const int limitID = _character ? _character->character_equipment_limit_id : 0;
  const StructCharacterEquipmentLimit* limit = _character ? master.GetCharacterEquipmentLimit_ID(limitID) : nullptr;
  if (_character && !limit) LogError(fmt::format("equipment limit is null : limitID = {}", limitID));
  // Without its limits the character has one slot of each kind, as before they are read.
  const int armors = limit ? limit->armor_num : 1;
  const int accessories = limit ? limit->accessory_num : 1;
  // Slot numbers start at 1 within each kind, and ToRequest relies on this order. Two armours and
  // one accessory give weapon 1, armour 1, armour 2, accessory 1.
  _slots.push_back({EEquipmentType::WEAPON, 1});
  for (int number = 1; number <= armors; ++number) _slots.push_back({EEquipmentType::ARMOR, number});
  for (int number = 1; number <= accessories; ++number) _slots.push_back({EEquipmentType::ACCESSORY, number});

  for (const auto& link : UserDataManager::Inst()._user_character_equipment) {
    if (link->character_id != characterID) continue;
    const auto piece = OwnedPiece::Find(static_cast<EEquipmentType>(link->category), link->user_equipment_id);
    if (piece) _pieces[{piece->type, link->slot_no}] = *piece;
  }
}

const OwnedPiece* PendingLoadout::PieceIn(Slot slot) const {
  const auto found = _pieces.find(slot);
  return found == _pieces.end() ? nullptr : &found->second;
}

std::optional<PendingLoadout::Slot> PendingLoadout::SlotOf(const OwnedPiece& piece) const {
  for (const auto& [slot, chosen] : _pieces) {
    // The piece's own ID is compared, not its master ID, so two copies of the same weapon stay
    // distinct.
    if (chosen.type == piece.type && chosen.id == piece.id) return slot;
  }
  return std::nullopt;
}

void PendingLoadout::Put(Slot slot, OwnedPiece piece) {
  // A piece may sit in one slot only. Moving it from armour slot 1 to slot 2 empties slot 1, and
  // what was in slot 2 drops out of the choice.
  if (const auto before = SlotOf(piece)) Remove(*before);
  _pieces[slot] = piece;
}

void PendingLoadout::Propose(EEquipmentType type, const std::vector<int>& pieceIDs) {
  // The proposal replaces the whole kind, so slots beyond the end of the list, or whose ID is not
  // found, end up empty. CanEquipment is not asked here; the caller has to propose suitable
  // pieces.
  std::erase_if(_pieces, [type](const auto& entry) { return entry.first.type == type; });
  for (const Slot slot : _slots) {
    if (slot.type != type || slot.number > std::ssize(pieceIDs)) continue;
    if (const auto piece = OwnedPiece::Find(type, pieceIDs[slot.number - 1])) Put(slot, *piece);
  }
}

bool PendingLoadout::CanEquipment(const OwnedPiece& piece) const {
  if (IsOnExpedition(piece)) return false;
  const auto row = piece.Row();
  if (!row) {
    LogError(fmt::format("{0} is null : {0}ID = {1}", KindName(piece.type), piece.masterID));
    return false;
  }
  if (piece.type != EEquipmentType::WEAPON) {
    // A piece for one sex only cannot be checked against a character that the master data lacks.
    return _character ? ExStructCharacter::IsSex(*_character, row->sexCap) : row->sexCap == 0;
  }
  // A job's default weapon has no picture, and always counts without being worn.
  return row->illustID > 0 && row->weaponType == _weaponType;
}

bool PendingLoadout::IsWornOnceElsewhere(const OwnedPiece& piece, Slot slot) const {
  const auto isSameKindElsewhere = [&](const auto& entry) {
    // Another copy with the same master ID counts too. The slot itself is left out, so the piece
    // in it can still be offered or swapped for its twin.
    return entry.first != slot && entry.second.type == piece.type && entry.second.masterID == piece.masterID;
  };
  return std::ranges::any_of(_pieces, isSameKindElsewhere) && piece.Row()->isWornOnce;
}

std::vector<OwnedPiece> PendingLoadout::CandidatesFor(Slot slot) const {
  std::vector<OwnedPiece> pieces = OwnedPiece::All(slot.type);
  std::erase_if(pieces,
                [&](const OwnedPiece& piece) { return !CanEquipment(piece) || IsWornOnceElsewhere(piece, slot); });
  // False sorts before true: first the piece chosen for this slot, then those that nobody wears,
  // then the rest. The stable sort keeps the store's order within each group.
  const auto group = [&](const OwnedPiece& piece) { return std::pair(SlotOf(piece) != slot, piece.WornBy() != 0); };
  std::stable_sort(pieces.begin(), pieces.end(), [&](const auto& a, const auto& b) { return group(a) < group(b); });
  return pieces;
}

bool PendingLoadout::TakesFromOthers() const {
  return std::ranges::any_of(_pieces, [this](const auto& entry) {
    const int wearer = entry.second.WornBy();
    return wearer != 0 && wearer != CharacterID();
  });
}

bool PendingLoadout::IsWornAlready(const OwnedPiece& piece, Slot slot) const {
  const auto link = UserDataManager::Inst().Find<API::user_character_equipment>({ToInt(piece.type), piece.id});
  // The slot must match as well, so a piece moved from accessory slot 1 to slot 2 counts as newly
  // chosen in Compare.
  return link && link->character_id == CharacterID() && link->slot_no == slot.number;
}

auto PendingLoadout::Compare() const -> std::array<Comparison, COMPARED.size()> {
  const UserDataManager& player = UserDataManager::Inst();
  EquipmentStatusParam sum;
  std::vector<EquipmentStatusParam> newlyChosen;
  for (const auto& [slot, piece] : _pieces) {
    const EquipmentStatusParam values = player.GetEquipmentStatus(piece.type, piece.id, CharacterID());
    sum.Add(values);
    if (!IsWornAlready(piece, slot)) newlyChosen.push_back(values);
  }
  const EquipmentStatusParam before = ShownValues(CharacterID(), player.GetEquipment(CharacterID()));
  const EquipmentStatusParam after = ShownValues(CharacterID(), sum);

  std::array<Comparison, COMPARED.size()> lines;
  std::ranges::transform(COMPARED, lines.begin(), [&](ECharacterStatus status) {
    const auto hasStatus = [status](const EquipmentStatusParam& values) { return ValueOf(values, status) != 0; };
    // The flag does not depend on a difference: swapping a weapon with attack 10 for another with
    // attack 10 can leave the total unchanged, but still sets it.
    return Comparison{ValueOf(before, status), ValueOf(after, status), std::ranges::any_of(newlyChosen, hasStatus)};
  });
  return lines;
}

std::vector<int> PendingLoadout::ToRequest() const {
  std::vector<int> ids;
  for (const Slot slot : _slots) {
    const OwnedPiece* piece = PieceIn(slot);
    // Empty slots send 0 to keep the later IDs in place. Weapon 31, no first armour, second armour
    // 45 and accessory 60 give 31, 0, 45, 60, and the resize below brings the list to its fixed
    // length with zeros.
    ids.push_back(piece ? piece->id : 0);
  }
  ids.resize(MAX_EQUIPMENT_NUM);
  return ids;
}

}  // namespace VL
