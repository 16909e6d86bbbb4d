#pragma once

#include <string>
#include <vector>

namespace VL {

struct StructCharacter;

/// What the party screens ask about the stored quest parties.
namespace QuestParties {

/// In slot order. `category` is a `PartySlot` category, or 0 for the main members followed by the sub members.
std::vector<int> MemberIDs(int partyID, int category = 0);
/// Of the main and the sub members together.
int TotalPower(int partyID);
/// Empty for a party that the player lacks.
std::string NameOf(int partyID);
/// The short name of the character's illustration.
std::string CharacterName(const StructCharacter& character);

}  // namespace QuestParties
}  // namespace VL
