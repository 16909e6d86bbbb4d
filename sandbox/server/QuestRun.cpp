/*
 * Runs one quest at a time as a JSON record in the account. BeginQuest creates it, EnterStep and
 * ClearStep take the party from step to step, and CompleteQuest or LeaveQuest removes it. Finds
 * gather in the record and are granted only on completion. Supplies leave the stock at the start
 * and stay in two parallel lists, "item_ids" and "amount_list", whose entries must keep the same
 * positions.
 */
#include "sandbox/server/QuestRun.h"

#include <algorithm>

#include "player/records/user_quest_progress.h"
#include "sandbox/server/QuestRecords.h"
#include "sandbox/server/Records.h"
#include "sandbox/server/StepMap.h"

namespace VL::Sandbox {
namespace {

constexpr char PROGRESS[] = "user_quest_progress";

Json GatherParty(Call& call, int partyId) {
  Json party = Json::object();
  for (const Json& member : SelectRows(call.account.Table("user_quest_party_member"), {{"party_id", partyId}})) {
    const int characterId = member.at("character_id");
    // Rows with character 0 are passed over, so a party made up only of them is refused as empty.
    if (characterId == 0) continue;
    party[std::to_string(characterId)] = {{"hp", MaxHp(call, characterId)},
                                          {"category", member.at("category")},
                                          {"slot_no", member.at("slot_no")},
                                          {"is_guest", false},
                                          {"is_lock", false}};
  }
  if (party.empty()) Refuse("パーティにメンバーがいません。");
  return party;
}

int FullHp(Call& call, int characterId, const Json& member) {
  if (member.at("is_guest")) return call.master.Get("m_character_guest", characterId).at("hp");
  return MaxHp(call, characterId);
}

// Issued items are for use on the way, so they join the supplies and not the drops.
void PickUp(Json& progress, const Json& find) {
  if (Resource::FromRow(find).category != EItemCategory::QUEST_ITEM_LOST) return progress["drop_list"].push_back(find);
  progress["item_ids"].push_back(find.at("resource_id"));
  progress["amount_list"].push_back(find.at("amount"));
}

void AddFirstRewards(const Call& call, Json& progress) {
  for (const Json& reward : call.master.Where("m_quest_first_reward", "quest_id", progress.at("quest_id"))) {
    // Brought into the form of a drop, so that CompleteQuest grants these together with the finds
    // and its result lists them.
    progress["drop_list"].push_back(Resource::FromRow(reward).ToRow());
  }
}

}  // namespace

Json& BeginQuest(Call& call, int questId, int partyId, const std::vector<Resource>& supplies) {
  const int start = StepsOf(call, questId).at(0).at("step_id");
  Json progress = {{"quest_id", questId},
                   {"now_step_id", start},
                   {"phase", QuestPhase::ActStart},
                   {"party_id", partyId},
                   {"party", GatherParty(call, partyId)},
                   {"public", PublishSteps(call, questId)},
                   {"route", Json::array({start})},
                   {"item_ids", Json::array()},
                   {"amount_list", Json::array()},
                   {"drop_list", Json::array()},
                   {"total_money", 0},
                   {"is_first_act", ClearCount(call, questId) == 0},
                   {"is_result", false}};
  for (const Resource& supply : supplies) {
    Spend(call, supply);
    progress["item_ids"].push_back(supply.id);
    progress["amount_list"].push_back(supply.amount);
  }
  // Stored last, so a party refused above leaves the account's record as it was. A quest still in
  // progress would be replaced without its supplies going back; LeaveQuest has to come first.
  return call.account[PROGRESS] = std::move(progress);
}

Json& RunningQuest(Call& call) {
  Json& progress = call.account[PROGRESS];
  if (progress.is_null() || progress.at("quest_id") != call.request.Int("quest_id")) {
    Refuse("進行中のクエストが見つかりません。");
  }
  return progress;
}

// "public" is an object keyed by step id, and dump turns the number 12 into the key "12".
Json& CurrentStep(Json& progress) { return progress.at("public").at(progress.at("now_step_id").dump()); }

// The route ends with the step cleared last. With route [1, 2], step 2 is cleared; after EnterStep
// moves to 3, this is false until ClearStep adds 3.
bool IsStepCleared(const Json& progress) { return progress.at("route").back() == progress.at("now_step_id"); }

void TakePartyStatus(Call& call, Json& progress) {
  Json party = Json::object();
  for (Json member : call.request.Parsed("party_status")) {
    const int characterId = member.at("character_id");
    const std::string key = std::to_string(characterId);
    // Guests may join on the way, but a member of the player's own must have been in the party
    // already.
    if (!member.at("is_guest") && !progress.at("party").contains(key)) Refuse("パーティが正しくありません。");
    member.erase("character_id");
    // The client's HP is held between 0 and the full value: with a maximum of 100, 120 becomes 100
    // and -5 becomes 0.
    member["hp"] = std::clamp(member.at("hp").get<int>(), 0, FullHp(call, characterId, member));
    party[key] = std::move(member);
  }
  // The new party replaces the old one whole, so members that the request leaves out are gone. A
  // refusal in the loop leaves the old party in place.
  progress["party"] = std::move(party);
}

void HealParty(Call& call, Json& progress) {
  for (auto&& [id, member] : progress.at("party").items()) {
    member["hp"] = FullHp(call, std::stoi(id), member);
    member["ailment_id"] = member["ailment_turn"] = nullptr;
  }
}

void UseSupply(Json& progress, int itemId) {
  const Json& ids = progress.at("item_ids");
  for (std::size_t i = 0; i < ids.size(); ++i) {
    Json& amount = progress.at("amount_list").at(i);
    // PickUp may add an item that is already listed, so used-up entries are passed over. For item
    // 5 with ids [5, 7, 5] and amounts [0, 2, 1], the last entry is used. Entries at 0 stay, which
    // keeps the lists aligned.
    if (ids[i] != itemId || amount == 0) continue;
    amount = amount.get<int>() - 1;
    return;
  }
  Refuse("アイテムが不足しています。");
}

void EnterStep(Call& call, Json& progress, int stepId) {
  progress["now_step_id"] = stepId;
  progress["phase"] = QuestPhase::StepStart;
  // The find is rolled on entry but joins the drops or supplies only when ClearStep runs.
  progress["reward"] = RollTreasure(call, stepId);
}

void ClearStep(Call& call, Json& progress, int turnCount) {
  // A repeated request stops here, before the find could be collected a second time.
  if (IsStepCleared(progress)) return;
  const int stepId = progress.at("now_step_id");
  progress["route"].push_back(stepId);
  progress["phase"] = QuestPhase::StepEnd;
  CurrentStep(progress)["turn_count"] = turnCount;
  RecordStep(call, progress.at("quest_id"), stepId);

  for (const Json& find : progress.value("reward", Json::array())) PickUp(progress, find);
  // In a "public" entry, "id" holds the kind of step and not the step's own id.
  const int type = CurrentStep(progress).at("id");
  if (type == EQuestType::HP_HEAL || type == EQuestType::HPSP_HEAL) HealParty(call, progress);
}

Json CompleteQuest(Call& call) {
  // A copy, because LeaveQuest takes the record out of the account; the rest works on the copy.
  Json result = call.account[PROGRESS];
  LeaveQuest(call);
  // The flag was set when the quest began, so the clear recorded below does not affect it.
  if (result.at("is_first_act")) AddFirstRewards(call, result);
  for (const Json& drop : result.at("drop_list"))
    GrantOrSendGift(call, Resource::FromRow(drop), "クエストの報酬です。");
  Grant(call, {EItemCategory::MONEY, 0, result.at("total_money")});
  RecordClear(call, result.at("quest_id"));
  result["phase"] = QuestPhase::ActEnd;
  result["is_result"] = true;
  return result;
}

void LeaveQuest(Call& call) {
  // Taking the record out first means that a second call finds nothing and cannot return the
  // supplies again.
  const Json progress = call.account.Take(PROGRESS);
  if (progress.is_null()) return;
  const Json& ids = progress.at("item_ids");
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (call.master.Get("m_item", ids[i].get<int>()).at("category") == Json(EItemCategory::QUEST_ITEM_LOST)) continue;
    // Only what is left goes back: of 3 brought along and 1 used, 2 return.
    AddTo(call.account.Get("user_item_quest", {{"item_id", ids[i]}}), "amount", progress.at("amount_list").at(i));
  }
}

}  // namespace VL::Sandbox
