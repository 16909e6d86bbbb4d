/*
 * Edits a party in memory as two rows of character ids. Stored fills the rows from QuestParties,
 * and the update, remove and swap methods then change them in place. A PartyData names a place by
 * its row and a slot number counted from 1, which RowOf and IsFilled turn into a vector and a
 * range check for the other methods.
 */
#include "quest/party/organize/PartyDraft.h"

#include <algorithm>

#include "player/PartySlot.h"
#include "player/UserDataManager.h"
#include "quest/PlayerInfo.h"
#include "quest/party/QuestParties.h"

namespace VL {
namespace {

auto& RowOf(auto& draft, PartyData slot) { return slot.category == PartySlot::MAIN ? draft.main : draft.sub; }

std::vector<int> OwnedMembers(int partyID, int category) {
  std::vector<int> ids = QuestParties::MemberIDs(partyID, category);
  // Erasing closes the gap: with ids 5, 7, 9 and no character 7, id 9 moves from slot 3 to slot 2.
  std::erase_if(ids, [](int id) { return !UserDataManager::Inst().GetCharacter(id); });
  return ids;
}

}  // namespace

PartyDraft PartyDraft::Stored(int partyID) {
  return {OwnedMembers(partyID, PartySlot::MAIN), OwnedMembers(partyID, PartySlot::SUB)};
}

bool PartyDraft::Contains(int characterID) const {
  return std::ranges::count(main, characterID) + std::ranges::count(sub, characterID) > 0;
}

bool PartyDraft::IsFilled(PartyData slot) const {
  return slot.slot_no >= 1 && slot.slot_no <= std::ssize(RowOf(*this, slot));
}

std::optional<PartyData> PartyDraft::FirstFreeSlot() const {
  if (main.size() < PlayerInfo::MAX_MAIN_CHARA) return PartyData{PartySlot::MAIN, static_cast<int>(main.size()) + 1};
  if (sub.size() < PlayerInfo::MAX_SUB_CHARA) return PartyData{PartySlot::SUB, static_cast<int>(sub.size()) + 1};
  return std::nullopt;
}

int PartyDraft::TotalPower() const {
  const UserDataManager& player = UserDataManager::Inst();
  return player.GetDispPartyTotalPower(main) + player.GetDispPartyTotalPower(sub);
}

void PartyDraft::UpdatePartyMember(int characterID, PartyData slot) {
  if (IsFilled(slot)) {
    RowOf(*this, slot)[slot.slot_no - 1] = characterID;
  } else {
    // The slot number asked for is not kept: slot 5 of a row of two becomes slot 3.
    RowOf(*this, slot).push_back(characterID);
  }
}

bool PartyDraft::RemovePartyMember(PartyData slot) {
  if (!IsFilled(slot) || (slot.slot_no == 1 && main.size() <= 1)) return false;
  std::vector<int>& row = RowOf(*this, slot);
  row.erase(row.begin() + slot.slot_no - 1);
  // Removing main slot 2 from main 1, 2, 3 and sub 4, 5 leaves main 1, 3, 4 and sub 5.
  if (slot.category == PartySlot::MAIN && !sub.empty()) {
    main.push_back(sub.front());
    sub.erase(sub.begin());
  }
  return true;
}

void PartyDraft::SwapPartyMember(PartyData first, PartyData second) {
  if (!IsFilled(first) || !IsFilled(second)) return;
  std::swap(RowOf(*this, first)[first.slot_no - 1], RowOf(*this, second)[second.slot_no - 1]);
}

}  // namespace VL
