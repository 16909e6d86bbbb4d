#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "inventory/OwnedPiece.h"

namespace VL {

struct StructCharacter;

/// What a character would wear if the player decided now, and the rules of what it may wear.
class PendingLoadout {
 public:
  /// A request always names this many pieces, however many slots there are.
  static constexpr int MAX_EQUIPMENT_NUM = 5;
  static constexpr std::array COMPARED = {ECharacterStatus::HP,      ECharacterStatus::ST,
                                          ECharacterStatus::ATTACK,  ECharacterStatus::MAGIC_ATTACK,
                                          ECharacterStatus::DEFENCE, ECharacterStatus::MAGIC_DEFENCE,
                                          ECharacterStatus::FIRE,    ECharacterStatus::THUNDER,
                                          ECharacterStatus::WATER,   ECharacterStatus::EARTH};

  struct Slot {
    EEquipmentType type = EEquipmentType::WEAPON;
    /// From 1 within the kind.
    int number = 1;

    auto operator<=>(const Slot&) const = default;
  };

  /// One status with what is worn now and with this loadout.
  struct Comparison {
    int before = 0;
    int after = 0;
    /// A newly chosen piece has this status, though the total may come out the same.
    bool isTouched = false;
  };

  PendingLoadout() = default;
  /// Starts from what the character wears. A character, job or slot count that the master data lacks is logged, and the
  /// loadout does without it.
  explicit PendingLoadout(int characterID);

  /// Null when the master data lacks the character.
  const StructCharacter* Character() const { return _character; }
  int CharacterID() const { return _characterID; }
  int WeaponType() const { return _weaponType; }
  /// The weapon's, the armour's, then the accessories'.
  const std::vector<Slot>& Slots() const { return _slots; }

  /// Null for an empty slot.
  const OwnedPiece* PieceIn(Slot slot) const;
  std::optional<Slot> SlotOf(const OwnedPiece& piece) const;
  /// Takes the piece out of any other slot.
  void Put(Slot slot, OwnedPiece piece);
  void Remove(Slot slot) { _pieces.erase(slot); }
  /// Replaces the pieces of a kind with those of the ids, in slot order. What the player does not own leaves a gap.
  void Propose(EEquipmentType type, const std::vector<int>& pieceIDs);

  bool CanEquipment(const OwnedPiece& piece) const;
  /// The slot's own piece, then those that nobody wears, then the others.
  std::vector<OwnedPiece> CandidatesFor(Slot slot) const;
  bool TakesFromOthers() const;
  /// For each of `COMPARED`.
  std::array<Comparison, COMPARED.size()> Compare() const;
  /// The pieces' ids in slot order, with 0 for none.
  std::vector<int> ToRequest() const;

 private:
  bool IsWornOnceElsewhere(const OwnedPiece& piece, Slot slot) const;
  bool IsWornAlready(const OwnedPiece& piece, Slot slot) const;

  int _characterID = 0;
  const StructCharacter* _character = nullptr;
  int _weaponType = 0;
  std::vector<Slot> _slots;
  std::map<Slot, OwnedPiece> _pieces;
};

}  // namespace VL
