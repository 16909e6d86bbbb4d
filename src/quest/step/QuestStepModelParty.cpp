// The party and its items while it is on the map.

#include <algorithm>

#include "base/IEnumerableExtention.h"
#include "base/Log.h"
#include "player/UserDataManager.h"
#include "player/combat/QuestCharacterParam.h"
#include "quest/step/QuestProgress.h"
#include "quest/step/QuestStepModel.h"

namespace VL {
namespace {

using PartyStatus = API::user_quest_progress::PartyStatus;

// Raises HP in the store's party status and not in the model's members, which keep their old HP
// until UpdatePartyStatus reads the record again. TARGET and VALUE run in parallel, so the amount
// at one index belongs to the target at that index. A member at 900 of 1000 HP who gets 300 ends
// at 1000.
void ApplyEffect(const QuestActionParam::Effects& effect) {
  if (effect.TYPE == QuestActionParam::Effects::ITEM_ST) LogError("battle out.");
  if (effect.TYPE != QuestActionParam::Effects::ITEM_HP) return;
  for (size_t i = 0; i < effect.TARGET.size(); ++i) {
    const auto member = UserDataManager::Inst().GetPartyStatus(effect.TARGET[i]);
    member->SetHP(std::min<int>(member->hp + effect.VALUE[i], UserDataManager::GetPartyStatusMax(*member).hp));
  }
}

// The item log names its targets by place, so it has to follow them to their new ones.
void SwapLoggedTargets(int first, int second) {
  for (QuestActionParam& use : QuestProgress::Get().item_action_params) {
    for (QuestActionParam::Effects& effect : use.EFFECTS) {
      for (int& target : effect.TARGET) {
        // Both directions are decided in one step. Swapping 3 and 7 turns 3, 7, 5 into 7, 3, 5,
        // whereas two replacements in a row would turn the first back.
        if (target == first || target == second) target = target == first ? second : first;
      }
    }
  }
}

}  // namespace

// Builds new member objects, so pointers taken from an earlier roster no longer lead to the
// model's members. After a swap, this is also where the `ID`s catch up with the new places.
void QuestStepModel::UpdatePartyStatus() {
  const auto party =
      OrderByNum(QuestProgress::Get().party_status, [](const PartyStatus& status) { return status.GetUniqueID(); });
  _partyDataParam.clear();
  for (const PartyStatus& status : party) {
    const int id = status.GetUniqueID();
    // The list is sorted by this id, so a duplicate can only follow its twin directly, and a look
    // at the last member is enough. The first entry wins.
    if (!_partyDataParam.empty() && _partyDataParam.back()->ID == id) {
      LogError(std::to_string(id));
      continue;
    }
    const auto member = std::make_shared<QuestCharacterParam>(id, status.GetQuestPlayerParam());
    member->SetHP(status.hp);
    member->SetSlot(status.category, status.slot_no);
    _partyDataParam.push_back(member);
  }
  _itemDic = QuestProgress::Get().quest_items;
}

// Nothing on the map changes ailments, so the record keeps those that the last battle left.
void QuestStepModel::Reflection() const {
  // Run UpdatePartyStatus between UseItem and this, or the members' old HP would overwrite what
  // the item healed.
  const auto progress = UserDataManager::Inst()._user_quest_progress;
  if (!progress) return LogError("critical error.");
  for (const CombatantPtr& member : _partyDataParam) {
    const QuestPlayerParam& player = *member->_player;
    // Matched by character and not by place, because the place may be the very thing that has
    // changed.
    const auto status = std::ranges::find(progress->party_status, player.CHARACTER_ID, &PartyStatus::character_id);
    if (status == progress->party_status.end()) continue;
    status->SetHP(member->HP);
    status->SetPosition(player.CATEGORY, player.SLOT_NO);
  }
  for (const auto& [itemID, amount] : _itemDic) progress->SetQuestItem(itemID, amount);
}

std::optional<QuestActionParam> QuestStepModel::UseItem(int itemID, const std::vector<int>& targets) {
  // The store addresses a member by its place, which after a swap is not its ID.
  std::vector<int> places;
  for (const CombatantPtr& member : _partyDataParam) {
    // A target that matches no member drops out, and one given twice still yields a single place.
    if (std::ranges::count(targets, member->ID) == 0) continue;
    places.push_back(PartySlot::UniqueID(member->_player->CATEGORY, member->_player->SLOT_NO));
  }
  const UserDataManager& player = UserDataManager::Inst();
  int* left = _itemDic.Find(itemID);
  if (!left || *left <= 0 || !player.IsUseItem(itemID, places)) return std::nullopt;

  std::optional<QuestActionParam> use = player.UseItem(itemID, places);
  if (!use) return use;
  // Lowers the model's count and hands the new one to the record, so 3 becomes 2 in both. It waits
  // for a result, so that a refused use costs nothing.
  QuestProgress::Get().SetQuestItem(itemID, --*left);
  std::ranges::for_each(use->EFFECTS, ApplyEffect);
  return use;
}

void QuestStepModel::MemberSort(int partyCategory1, int slotNo1, int partyCategory2, int slotNo2) {
  // Both are looked up before either moves; otherwise the second search could find the first
  // member in its new place. If either place is empty, nothing changes.
  const CombatantPtr first = MemberAt(partyCategory1, slotNo1);
  const CombatantPtr second = MemberAt(partyCategory2, slotNo2);
  if (!first || !second) return;
  first->SetSlot(partyCategory2, slotNo2);
  second->SetSlot(partyCategory1, slotNo1);
  // At once, because items and requests go by the record.
  Reflection();
  SwapLoggedTargets(PartySlot::UniqueID(partyCategory1, slotNo1), PartySlot::UniqueID(partyCategory2, slotNo2));
  UserDataManager::Inst().UserQuestProgressSave();
}

CombatantPtr QuestStepModel::MemberAt(int category, int slotNo) const {
  for (const CombatantPtr& member : Members(category)) {
    if (member->_player->SLOT_NO == slotNo) return member;
  }
  return nullptr;
}

// The list is a copy but its members are shared, so MemberSort can move the model's own members
// through what MemberAt finds here.
Roster QuestStepModel::Members(int category) const {
  Roster members = _partyDataParam;
  std::erase_if(members, [&](const CombatantPtr& member) { return member->_player->CATEGORY != category; });
  return members;
}

}  // namespace VL
