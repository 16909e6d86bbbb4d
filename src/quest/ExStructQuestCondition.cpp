/*
 * Decides whether a set of characters meets the conditions of a quest. IsConditionRelease picks
 * the set and requires IsMet for each condition row; IsMet looks for a character that fits through
 * Matches, then compares the outcome with whether the row demands presence or absence.
 */
#include "quest/ExStructQuestCondition.h"

#include <algorithm>
#include <vector>

#include "master/DBManager.h"
#include "master/ExStructs.h"
#include "player/UserDataManager.h"
#include "quest/PlayerInfo.h"
#include "quest/party/QuestParties.h"

namespace VL::ExStructQuestCondition {
namespace {

bool Matches(const StructQuestCondition& condition, int characterID) {
  const StructCharacter* character = DBManager::Inst().GetCharacter_ID(characterID);
  const int target = condition.target_id;
  switch (static_cast<EQuestCondition>(condition.condition_type)) {
    // Needs no master record, unlike the cases below, which fail for a character without one.
    case EQuestCondition::ID: return characterID == target;
    case EQuestCondition::RARITY: return character && character->rarity == target;
    case EQuestCondition::SPECIES: return character && ExStructCharacter::IsSpecies(*character, target);
    case EQuestCondition::JOB: return character && ExStructCharacter::IsJob(*character, target);
    case EQuestCondition::ILLUST: return character && character->illust_id == target;
    default: return false;
  }
}

bool IsMet(const StructQuestCondition& condition, const std::vector<int>& characterIDs) {
  const bool isKnownType = condition.condition_type >= ToInt(EQuestCondition::ID) &&
                           condition.condition_type <= ToInt(EQuestCondition::ILLUST);
  // Matches is false for an unknown type and finds nobody in an empty set, so without this line an
  // OTHER condition would pass in both cases.
  if (!isKnownType || characterIDs.empty()) return false;
  const bool isPresent = std::ranges::any_of(characterIDs, [&](int id) { return Matches(condition, id); });
  // SPECIFIC wants at least one match and OTHER wants none: a single member of the target job
  // meets the first and fails the second.
  return condition.condition_setting == (isPresent ? EQuestConditionType::SPECIFIC : EQuestConditionType::OTHER);
}

std::vector<int> OwnedCharacterIDs() {
  std::vector<int> ids;
  for (const auto& character : UserDataManager::Inst()._user_character) ids.push_back(character->character_id);
  return ids;
}

}  // namespace

bool IsConditionRelease(int questID, bool isCurrentParty) {
  const std::vector<int> characterIDs =
      isCurrentParty ? QuestParties::MemberIDs(PlayerInfo::Inst().selectPartyIndex) : OwnedCharacterIDs();
  // A quest without condition rows passes, even with no characters.
  return std::ranges::all_of(DBManager::Inst().GetQuestCondition_QuestID(questID),
                             [&](const StructQuestCondition* condition) { return IsMet(*condition, characterIDs); });
}

}  // namespace VL::ExStructQuestCondition
