/*
 * Answers the party screens' questions from UserDataManager and the master tables and keeps
 * nothing itself; TotalPower takes its members from MemberIDs, so both work on the same list.
 */
#include "quest/party/QuestParties.h"

#include <algorithm>

#include "base/Log.h"
#include "master/DBManager.h"
#include "player/UserDataManager.h"

namespace VL::QuestParties {

std::vector<int> MemberIDs(int partyID, int category) {
  auto members = UserDataManager::Inst().GetQuestPartyMember(partyID, category);
  // The pair compares the category first and the slot second, so (2,1), (1,2), (1,1) become (1,1),
  // (1,2), (2,1).
  std::ranges::sort(members, {}, [](const auto& member) { return std::pair(member->category, member->slot_no); });
  std::vector<int> ids;
  for (const auto& member : members) ids.push_back(member->character_id);
  return ids;
}

int TotalPower(int partyID) { return UserDataManager::Inst().GetDispPartyTotalPower(MemberIDs(partyID)); }

std::string NameOf(int partyID) {
  const auto party = UserDataManager::Inst().Find<API::user_quest_party>({partyID});
  return party ? party->name : "";
}

std::string CharacterName(const StructCharacter& character) {
  if (const StructIllust* illust = DBManager::Inst().GetIllust_ID(character.illust_id)) return illust->name;
  // An illustration id without a record is logged, and the caller still gets a text to show.
  LogError(fmt::format("not illustData : {}", character.illust_id));
  return "????";
}

}  // namespace VL::QuestParties
