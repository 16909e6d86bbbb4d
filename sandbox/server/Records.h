#pragma once

#include <vector>

#include "master/Enums.h"
#include "sandbox/server/Call.h"

// Makes a player's characters and equipment, and keeps up the values that the server folds into them: a piece carries
// the sum of its runes, and a slot carries the piece's bonus for its wearer.
namespace VL::Sandbox {

/// A character of level 1 with its skills. One that the player already has gains ability points instead.
Json& AddCharacter(Call& call, int characterId);
/// The ability panel points that a character already owned brings again: by rarity, fewer with a dynamis deck, as the
/// client foretells them before a trade.
int DuplicatePoints(const Call& call, int characterId);
/// Raises the level as far as the experience and the character's rank allow. What exceeds the cap is lost.
void AddExperience(Call& call, int characterId, int exp);
/// The total experience at which a character reaches a level.
int ExperienceFor(const Call& call, int characterId, int level);
/// With everything that the character wears, as the client works it out.
int MaxHp(Call& call, int characterId);
/// Close to the power that the client shows for a character, which is enough to rank them.
int Power(Call& call, int characterId);
/// An arena party's power as the client shows it on the party's card: the fighters' equipment, each total raised by
/// the status that governs it and by the leader's passive skills aimed at the fighter.
int ArenaPartyPower(Call& call, const std::vector<int>& fighters, int leader);

/// The names that differ between weapons, armour and accessories.
struct EquipmentKind {
  static const EquipmentKind& Of(EItemCategory category);
  static const EquipmentKind& Of(EEquipmentType type);

  EItemCategory category;
  EEquipmentType type;
  const char* masterTable;
  const char* table;
  const char* masterIdColumn;
  const char* signTable;  ///< Null for accessories, which take no runes.
  const char* signOwnerColumn;
};

/// A new piece, without a look at the player's capacity.
Json& AddEquipment(Call& call, EItemCategory category, int masterId);
/// Puts a piece in a slot, taking it from whoever wore it and taking off what was there.
void Equip(Call& call, int characterId, EEquipmentType type, int slotNo, int pieceId);
/// Sets a rune in a slot of a weapon or an armour; rune 0 empties the slot.
void SetSign(Call& call, EEquipmentType type, int pieceId, int slotNo, int signId);

}  // namespace VL::Sandbox
