/*
 * Collects the player's regular characters into a new list, leaving out those whose id is in
 * `taken`; an empty `taken` leaves out nobody.
 */
#include "character/RegularCandidates.h"

#include <algorithm>

#include "player/UserDataManager.h"

namespace VL {

Characters RegularCandidates(const std::vector<int>& taken) {
  Characters candidates;
  for (const CharacterPtr& character : UserDataManager::Inst().GetCharacters(UserDataManager::REGULAR_CHARACTERS)) {
    if (std::ranges::find(taken, character->character_id) == taken.end()) candidates.push_back(character);
  }
  return candidates;
}

}  // namespace VL
