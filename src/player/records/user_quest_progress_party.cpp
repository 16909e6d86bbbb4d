/*
 * Keeps the party of the quest in progress: who stands in which slot, which ailments they carry,
 * and how guests come and go. SetGuest turns a scene's change into AddGuest and RemoveGuest calls,
 * which edit party_status. A position is the category and slot_no held in the member itself, so
 * slots are found by search through MemberAt and not by vector index. A guest who joins can push a
 * main member into a sub slot, and one who leaves a main slot draws a sub member back.
 */
#include <algorithm>

#include "base/IEnumerableExtention.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "master/DBManager.h"
#include "player/UserDataManager.h"
#include "player/combat/QuestAilment.h"
#include "player/combat/QuestPlayerParam.h"
#include "player/records/user_quest_progress.h"

namespace VL::API {
namespace {

using PartyStatus = user_quest_progress::PartyStatus;

// SetGuest takes every other action value as a departure.
constexpr int GUEST_JOINS = 1;
/// One more than a party can be given, so that a guest can join a full party.
constexpr int SUB_SLOTS = PartySlot::PER_CATEGORY + 1;

// Null for an empty slot. The pointer leads into the vector, so it must not be used after a member
// is added or erased.
PartyStatus* MemberAt(std::vector<PartyStatus>& party, int category, int slotNo) {
  const auto found = std::ranges::find_if(
      party, [&](const PartyStatus& member) { return member.category == category && member.slot_no == slotNo; });
  return found == party.end() ? nullptr : &*found;
}

// Takes the lowest free sub slot: with 1 and 3 taken, the member gets 2. If all are taken, the
// member stays where it was.
bool MoveToFreeSubSlot(std::vector<PartyStatus>& party, PartyStatus& member) {
  for (int slot = 1; slot <= SUB_SLOTS; ++slot) {
    if (MemberAt(party, PartySlot::SUB, slot)) continue;
    member.SetPosition(PartySlot::SUB, slot);
    return true;
  }
  return false;
}

/// Frees a main slot for a guest and gives its number.
std::optional<int> MakeRoomForGuest(std::vector<PartyStatus>& party) {
  // Guests count too. With slots 1 and 2 held and PER_CATEGORY at 4, the search starts at the free
  // slot 3; with all four held, the min keeps it at 4.
  const auto mainMembers = static_cast<int>(std::ranges::count(party, PartySlot::MAIN, &PartyStatus::category));
  for (int slot = std::min(mainMembers + 1, PartySlot::PER_CATEGORY); slot >= 1; --slot) {
    PartyStatus* member = MemberAt(party, PartySlot::MAIN, slot);
    if (member && member->is_guest) continue;
    if (!member || MoveToFreeSubSlot(party, *member)) return slot;
    // The move failed because every sub slot is taken, so trying a lower main slot would fail as
    // well.
    break;
  }
  return std::nullopt;
}

// An empty list gives no value instead of an empty string, which clears the field.
std::optional<std::string> JoinField(const std::vector<QuestAilment>& ailments, int QuestAilment::* field) {
  if (ailments.empty()) return std::nullopt;
  std::vector<int> numbers;
  for (const QuestAilment& ailment : ailments) numbers.push_back(ailment.*field);
  return Strings::Join(numbers);
}

}  // namespace

PartyStatus::PartyStatus(int guestId, bool isLock, int startHp, int startCategory, int slotNo)
    : character_id(guestId), hp(startHp), category(startCategory), slot_no(slotNo), is_guest(true), is_lock(isLock) {}

void PartyStatus::SetPosition(int newCategory, int slotNo) {
  category = newCategory;
  slot_no = slotNo;
}

void PartyStatus::SetAilment(const std::vector<QuestAilment>& ailments) {
  ailment_id = JoinField(ailments, &QuestAilment::ID);
  ailment_turn = JoinField(ailments, &QuestAilment::TURN);
}

QuestPlayerParam PartyStatus::GetQuestPlayerParam() const {
  if (is_guest) return QuestPlayerParam(character_id);

  QuestPlayerParam::Skills skills;
  for (const auto& skill :
       OrderByNum(UserDataManager::Inst().GetCharacterSkills(character_id), &LearntSkill::skill_id)) {
    skills.emplace_back(skill->skill_id, skill->lv, 1);
  }
  QuestPlayerParam::Skills dynamisSkills;
  const StructDynamis* dynamis = DBManager::Inst().GetDynamis_CharacterID(character_id);
  if (dynamis && dynamis->quest_skill_id != 0) dynamisSkills.emplace_back(dynamis->quest_skill_id, 1, 1);
  return QuestPlayerParam(character_id, std::move(skills), std::move(dynamisSkills));
}

void user_quest_progress::SetGuest(const StructScenarioGuest& change) {
  for (const int guestId : {change.character_guest_id_1, change.character_guest_id_2, change.character_guest_id_3}) {
    if (guestId == 0) continue;
    if (change.action == GUEST_JOINS) {
      AddGuest(guestId);
    } else {
      RemoveGuest(guestId);
    }
  }
}

void user_quest_progress::AddGuest(int guestId) {
  if (std::ranges::count(party_status, guestId, &PartyStatus::character_id) > 0) {
    return LogError(fmt::format("already guest joned : {}", guestId));
  }
  const StructCharacterGuest* guest = DBManager::Inst().GetCharacterGuest_ID(guestId);
  if (!guest) return LogError("guest_not_found.");
  // Comes after the other checks because it may already move a member; a guest refused earlier
  // leaves the party untouched.
  const auto slot = MakeRoomForGuest(party_status);
  if (!slot) return LogError("guest_add_error.");
  party_status.emplace_back(guestId, false, guest->hp, PartySlot::MAIN, *slot);
}

void user_quest_progress::RemoveGuest(int guestId) {
  const auto found = std::ranges::find(party_status, guestId, &PartyStatus::character_id);
  if (found == party_status.end()) return LogError("already_removed.");
  // Copied because the erase invalidates `found`, while the guest's slot is still needed below.
  const PartyStatus guest = *found;
  party_status.erase(found);
  if (guest.category != PartySlot::MAIN) return;

  // Goes by slot number, up to the extra one. With sub members in 2 and 3, the one in 2 moves up
  // and 3 stays put. Without sub members the main slot stays empty.
  for (int slot = 1; slot <= SUB_SLOTS; ++slot) {
    if (PartyStatus* sub = MemberAt(party_status, PartySlot::SUB, slot)) {
      return sub->SetPosition(PartySlot::MAIN, guest.slot_no);
    }
  }
}

}  // namespace VL::API
