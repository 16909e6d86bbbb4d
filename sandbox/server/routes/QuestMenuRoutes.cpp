/*
 * Answers the quest menu with the running quest and with figures for each act of a chapter. The
 * clear counts and completion rates share one list builder, which is given the column name and the
 * function that computes the figure.
 */
#include "sandbox/server/QuestRecords.h"
#include "sandbox/server/Routes.h"

namespace VL::Sandbox {
namespace {

/// A row for each act of the requested chapter, with one figure about it.
Json ListByAct(const Call& call, const char* column, int (*figure)(const Call&, int questId)) {
  Json list = Json::array();
  for (const Json& act : call.master.Where("m_quest_chapter", "quest_chapter_id", call.request.Int("chapter_id"))) {
    list.push_back({{"quest_id", act.at("quest_id")}, {column, figure(call, act.at("quest_id"))}});
  }
  return list;
}

void Index(Call& call) {
  IncludeQuestMenu(call);
  // The const view selects the read-only lookup, as the menu only reports the progress and has no
  // need to change the account.
  call.reply["user_quest_progress"] = std::as_const(call.account)["user_quest_progress"];
}

void ChapterClearCount(Call& call) { call.reply["clear_count_list"] = ListByAct(call, "clear_count", ClearCount); }

void ChapterCompleteRate(Call& call) {
  call.reply["complete_rate_list"] = ListByAct(call, "complete_rate", CompleteRate);
}

const Routes ROUTES = {{"/quest/index", Index},
                       {"/quest/chapter_clear_count", ChapterClearCount},
                       {"/quest/chapter_complete_rate", ChapterCompleteRate}};

}  // namespace
}  // namespace VL::Sandbox
