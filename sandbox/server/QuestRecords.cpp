/*
 * Records which steps and quests a player has cleared, and works out from that which chapters and
 * acts are open. RecordStep and RecordClear add a quest's row when it is first needed, and the
 * readers treat a missing row as nothing cleared. The release rules combine these clear counts
 * with the master tables.
 */
#include "sandbox/server/QuestRecords.h"

#include <algorithm>

#include "sandbox/server/Rewards.h"
#include "sandbox/server/StepMap.h"

namespace VL::Sandbox {
namespace {

constexpr char RECORDS[] = "quest_records";

const Json* FindRecord(const Call& call, int questId) {
  return FindRow(call.account.Table(RECORDS), {{"quest_id", questId}});
}

Json ClearedSteps(const Call& call, int questId) {
  const Json* record = FindRecord(call, questId);
  return record ? record->value("steps", Json::array()) : Json::array();
}

// Both limits are optional: a chapter without a period row is always in season, and one without a
// lock row needs no cleared quest.
bool IsChapterOpen(const Call& call, int chapterId) {
  const Json* period = call.master.Find("m_quest_date", {{"quest_chapter_id", chapterId}});
  const Json* lock = call.master.Find("chapter_locks", {{"quest_chapter_id", chapterId}});
  return (!period || call.IsOpen(*period)) && (!lock || ClearCount(call, lock->at("quest_id")) > 0);
}

}  // namespace

int ClearCount(const Call& call, int questId) {
  const Json* record = FindRecord(call, questId);
  return record ? record->value("clear_count", 0) : 0;
}

Json ClearCountList(const Call& call) {
  Json counts = Json::array();
  for (const Json& record : call.account.Table(RECORDS)) {
    const int count = record.value("clear_count", 0);
    // A row can exist without a clear, because RecordStep adds it as soon as one step is done.
    if (count > 0) counts.push_back({{"quest_id", record.at("quest_id")}, {"clear_count", count}});
  }
  return counts;
}

bool HasClearedStep(const Call& call, int questId, int stepId) {
  return std::ranges::count(ClearedSteps(call, questId), Json(stepId)) > 0;
}

int CompleteRate(const Call& call, int questId) {
  // The start is left out, since BeginQuest already puts it in the route and ClearStep then does
  // not record it. With 7 steps, 6 count, and 1 cleared gives 100 * 1 / 6 = 16, rounded down. A
  // quest with only a start gives 0 and avoids a division by zero.
  const auto stepsAfterStart = std::ssize(StepsOf(call, questId)) - 1;
  return stepsAfterStart > 0 ? static_cast<int>(100 * std::ssize(ClearedSteps(call, questId)) / stepsAfterStart) : 0;
}

void RecordStep(Call& call, int questId, int stepId) {
  // A step listed twice would be counted twice by CompleteRate.
  if (HasClearedStep(call, questId, stepId)) return;
  call.account.FindOrAdd(RECORDS, {{"quest_id", questId}})["steps"].push_back(stepId);
}

void RecordClear(Call& call, int questId) {
  AddTo(call.account.FindOrAdd(RECORDS, {{"quest_id", questId}}), "clear_count", 1);
}

Json OpenChapters(const Call& call) {
  Json chapters = Json::array();
  for (const Json& part : call.master.Rows("m_quest_part")) {
    if (IsChapterOpen(call, part.at("quest_chapter_id"))) chapters.push_back(part.at("quest_chapter_id"));
  }
  return chapters;
}

bool IsReleased(const Call& call, int questId) {
  const Json& act = call.master.Get("m_quest_chapter", {{"quest_id", questId}});
  if (!IsChapterOpen(call, act.at("quest_chapter_id"))) return false;
  // The client offers such an act from the start.
  if (call.master.Get("m_quest", questId).at("quest_detail_id") == 1) return true;
  const std::vector<int> before = SplitIds(act.at("prev_quest_id"));
  const auto isCleared = [&](int id) { return ClearCount(call, id) > 0; };
  const int term = act.at("lock_flag");
  // Any term other than ANY needs all the earlier acts. If only 11 of 11 and 12 is cleared, ANY
  // releases the act and the others do not. An empty list passes all_of but fails any_of.
  return term == EChapterReleaseTerm::ANY ? std::ranges::any_of(before, isCleared)
                                          : std::ranges::all_of(before, isCleared);
}

void IncludeQuestMenu(Call& call) {
  call.reply["chapter_list"] = OpenChapters(call);
  call.reply["user_memory_stone"] = call.account.Table("user_memory_stone");
  call.reply["user_item_quest"] = StocksOf(call, "user_item_quest");
}

}  // namespace VL::Sandbox
