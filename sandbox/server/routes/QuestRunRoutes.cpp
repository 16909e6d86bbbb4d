/*
 * Runs a quest from setting out, through its steps, to its end or to giving up. The progress of
 * the running quest lives in the account, and two further entries guard against lost replies: the
 * state before the last move, and the result of the last finished quest. Each move goes through
 * Next, which either advances or, for an ending that was already carried out, repeats the stored
 * result. Starting clears the old result, and ending or retiring clears the state before the move.
 */
#include "sandbox/server/QuestRecords.h"
#include "sandbox/server/QuestRun.h"
#include "sandbox/server/Routes.h"
#include "sandbox/server/StepMap.h"

namespace VL::Sandbox {
namespace {

constexpr char PROGRESS[] = "user_quest_progress";
// A client that was killed before it heard a reply asks again from where it stood. These let the server go back.
constexpr char BEFORE_MOVE[] = "quest_before_move";
constexpr char LAST_RESULT[] = "quest_last_result";

// Sent as "step_id" in place of a step when the player finishes the act.
constexpr int END_OF_ACT = -1;
constexpr int WITH_PIECE = 2;
constexpr int TUTORIAL_QUEST_ID = 210101;
constexpr int TUTORIAL_PLAYED = 2;

void CheckPlayable(const Call& call, const Json& quest) {
  if (!IsReleased(call, quest.at("id"))) Refuse("このクエストには挑戦できません。");
  for (const char* column : {"day_play_count", "total_play_count"}) {
    // A limit of 0 or less means that there is none.
    const int limit = quest.at(column);
    if (limit > 0 && ClearCount(call, quest.at("id")) >= limit) Refuse("挑戦できる回数を超えています。");
  }
}

void SpendMemoryStone(Call& call, int chapterId, int stoneType) {
  // The two kinds of stone are counted in separate columns of the same row.
  const char* column = stoneType == WITH_PIECE ? "amount_fragment_take" : "amount";
  Json* stone = call.account.Find("user_memory_stone", {{"quest_chapter_id", chapterId}});
  if (!stone || stone->value(column, 0) < 1) Refuse("メモリーストーンが不足しています。");
  AddTo(*stone, column, -1);
}

std::vector<Resource> RequestedSupplies(const Call& call) {
  const std::vector<int> ids = call.request.Ints("item_id");
  const std::vector<int> amounts = call.request.Ints("amount");
  std::vector<Resource> supplies;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    // Empty supply slots are skipped. The checked at() also guards the plain index below when the
    // list of amounts is the shorter one.
    if (ids[i] == 0 || amounts.at(i) == 0) continue;
    if (amounts[i] > call.master.Get("m_item", ids[i]).at("max_num")) Refuse("持ち込める個数を超えています。");
    supplies.push_back({EItemCategory::QUEST_ITEM, ids[i], amounts[i]});
  }
  return supplies;
}

void SetOut(Call& call) {
  const int questId = call.request.Int("quest_id");
  const int stoneType = call.request.Int("memory_stone_type");
  const Json& quest = call.master.Get("m_quest", questId);
  CheckPlayable(call, quest);
  // The cost depends on whether the quest has been cleared before: the first clear and later runs
  // have prices of their own.
  SpendAp(call, quest.at(ClearCount(call, questId) == 0 ? "first_ap" : "after_ap"));
  if (quest.at("content_class_id").get<int>() == EContentClass::MEMORY_STONE) {
    SpendMemoryStone(call, quest.at("quest_chapter_id"), stoneType);
  }
  BeginQuest(call, questId, call.request.Int("party_id"), RequestedSupplies(call))["memory_stone_type"] = stoneType;
  // A result left from an earlier run of the same quest would make Next take the first request to
  // end this run for a repeat, and the quest would never be completed.
  call.account.Take(LAST_RESULT);
}

// Starting the quest that is running gives it as it stands, which is how a relaunch returns to the tutorial.
void Start(Call& call) {
  const Json& running = call.account[PROGRESS];
  if (running.is_null()) {
    // Costs are paid only here, so asking again for the running quest spends nothing.
    SetOut(call);
  } else if (running.at("quest_id") != call.request.Int("quest_id")) {
    Refuse("ほかのクエストが進行中です。");
  }
  call.reply[PROGRESS] = call.account[PROGRESS];
  call.Include("user_status");
}

void EndAct(Call& call, Json& progress) {
  // An act can end only on a step that leads nowhere further.
  if (CurrentStep(progress).contains("next_step")) Refuse("まだ先へ進めます。");
  Json& status = call.account.Status();
  if (progress.at("quest_id") == TUTORIAL_QUEST_ID && status.at("tutorial_scene") < TUTORIAL_PLAYED) {
    status["tutorial_scene"] = TUTORIAL_PLAYED;
  }
  // The client adds this clear by itself when the result closes.
  call.reply["clear_count_list"] = ClearCountList(call);
  // Next replies with this stored result, both now and when the same ending is requested again.
  call.account[LAST_RESULT] = CompleteQuest(call);
  call.account.Take(BEFORE_MOVE);
}

void Advance(Call& call, int stepId) {
  Json& progress = RunningQuest(call);
  // The client leaves a step only after clearing it, so an uncleared step means that it missed the
  // last reply. If it moved from A to B and asks for B again, the progress is put back to A and
  // the move is made anew.
  if (!IsStepCleared(progress)) progress = call.account[BEFORE_MOVE];
  // Saved before the party status and used supplies are applied, so that a repeated request
  // applies them to the state they belong to and not a second time.
  call.account[BEFORE_MOVE] = progress;

  TakePartyStatus(call, progress);
  for (const Json& use : call.request.Parsed("item_log")) UseSupply(progress, use.at("item_id"));
  if (stepId == END_OF_ACT) return EndAct(call, progress);
  if (!IsWayOpen(call, CurrentStep(progress), stepId)) Refuse("その道には進めません。");
  EnterStep(call, progress, stepId);
}

void Next(Call& call) {
  const int stepId = call.request.Int("step_id");
  const Json& result = call.account[LAST_RESULT];
  // The quest id is compared as well, so that the result of another quest is not taken for this
  // one.
  const bool hasEnded =
      stepId == END_OF_ACT && !result.is_null() && result.at("quest_id") == call.request.Int("quest_id");
  if (!hasEnded) Advance(call, stepId);

  call.Include("user_status");
  call.reply[PROGRESS] = call.account[stepId == END_OF_ACT ? LAST_RESULT : PROGRESS];
  if (stepId == END_OF_ACT) IncludeQuestMenu(call);
}

void Retire(Call& call) {
  // The quest may have ended already without the client hearing of it.
  if (!call.account[PROGRESS].is_null()) RunningQuest(call);
  LeaveQuest(call);
  call.account.Take(BEFORE_MOVE);
  call.reply[PROGRESS] = nullptr;
  IncludeQuestMenu(call);
}

const Routes ROUTES = {
    {"/quest/start", Start}, {"/quest/next", Next}, {"/quest/retire", Retire}, {"/quest/retire_error", Retire}};

}  // namespace
}  // namespace VL::Sandbox
