/*
 * Decides whether acts are released, visible or used up, and follows the links between them. The
 * links are lists of quest ids in text, divided by slashes. IsChapterRelease looks back along
 * `prev_quest_id` at the clear counts. IsShown builds on it, and OpenedBy uses both to look
 * forward along `next_quest_id`. GetReleaseQuestIDs collects requirements through the recursive
 * GetPrevQuestIDs. The lookups go to DBManager, so the quest tables must be loaded first.
 */
#include "quest/menu/select/ActRules.h"

#include <algorithm>

#include "base/Strings.h"
#include "master/DBManager.h"
#include "quest/ExStructQuestCondition.h"
#include "quest/menu/QuestMenu.h"

namespace VL::ActRules {
namespace {

/// The `quest_detail_id` of an act that is on the map before its release.
constexpr int SHOWN_EARLY = 1;
/// The `condition_id` that keeps an act off the map until it is met.
constexpr int HIDING_CONDITION = 2;

/// A piece that is no number gives 0, which is no quest.
std::vector<int> QuestIDsIn(std::string_view list) {
  std::vector<int> ids;
  for (const std::string& piece : Strings::Split(list, "/")) ids.push_back(Strings::TryParseInt(piece).value_or(0));
  return ids;
}

bool IsCleared(int questID) { return QuestMenu::ClearCount(questID) > 0; }

}  // namespace

// With `prev_quest_id` "12/15" and only 12 cleared, ANY releases the act and ALL does not. An act
// without a record, or with a `lock_flag` not listed here, stays locked.
bool IsChapterRelease(int checkQuestID) {
  const StructQuestChapter* act = DBManager::Inst().GetQuestChapter_QuestID(checkQuestID);
  if (!act) return false;
  switch (static_cast<EChapterReleaseTerm>(act->lock_flag)) {
    case EChapterReleaseTerm::NONE: return true;
    case EChapterReleaseTerm::ANY: return std::ranges::any_of(QuestIDsIn(act->prev_quest_id), IsCleared);
    case EChapterReleaseTerm::ALL: return std::ranges::all_of(QuestIDsIn(act->prev_quest_id), IsCleared);
    default: return false;
  }
}

// Two gates must both open. The act has to be cleared, released or marked to show early, and if it
// has a hiding condition, its conditions must be met as well. A clear therefore does not get an
// act past the second gate.
bool IsShown(int questID) {
  const StructQuest* quest = DBManager::Inst().GetQuest_ID(questID);
  if (!quest || !(IsCleared(questID) || IsChapterRelease(questID) || quest->quest_detail_id == SHOWN_EARLY))
    return false;
  const auto conditions = DBManager::Inst().GetQuestCondition_QuestID(questID);
  return std::ranges::count(conditions, HIDING_CONDITION, &StructQuestCondition::condition_id) == 0 ||
         ExStructQuestCondition::IsConditionRelease(questID, false);
}

bool IsPlayLock(int questID) {
  const StructQuest* quest = DBManager::Inst().GetQuest_ID(questID);
  // A limit of 0 or less never locks. With a limit of 3, a count of 2 is still playable and 3 is
  // locked.
  const auto isReached = [count = QuestMenu::ClearCount(questID)](int limit) { return limit > 0 && count >= limit; };
  return quest && (isReached(quest->day_play_count) || isReached(quest->total_play_count));
}

// Whether `act` itself is cleared is left to the caller.
std::vector<const StructQuestChapter*> OpenedBy(const StructQuestChapter& act) {
  std::vector<const StructQuestChapter*> opened;
  for (const int next : QuestIDsIn(act.next_quest_id)) {
    // IsChapterRelease is false for an act without a record, so no null pointer gets into the
    // result.
    if (IsChapterRelease(next) && IsShown(next)) opened.push_back(DBManager::Inst().GetQuestChapter_QuestID(next));
  }
  return opened;
}

// All calls share `releaseIDs`, so nothing is listed twice. If 5 requires 3 and 3 requires 1,
// `lastIDs` of 3 and 5 give 3, 1, 5. Ids from other chapters are ignored in `lastIDs`, but a
// requirement may lie in another chapter.
std::vector<int> GetReleaseQuestIDs(int chapterID, const std::vector<int>& lastIDs) {
  auto acts = DBManager::Inst().GetQuestChapter_ChapterID(chapterID);
  std::ranges::stable_sort(acts, {}, &StructQuestChapter::quest_id);
  std::vector<int> releaseIDs;
  for (const StructQuestChapter* act : acts) {
    if (std::ranges::count(lastIDs, act->quest_id) > 0) GetPrevQuestIDs(act->quest_id, releaseIDs);
  }
  return releaseIDs;
}

void GetPrevQuestIDs(int questID, std::vector<int>& releaseIDs) {
  // An act met before is not followed again, so that acts which require each other cannot recurse for ever.
  if (std::ranges::count(releaseIDs, questID) > 0) return;
  releaseIDs.push_back(questID);
  const StructQuestChapter* act = DBManager::Inst().GetQuestChapter_QuestID(questID);
  if (!act) return;
  for (const std::string& piece : Strings::Split(act->prev_quest_id, "/")) {
    const std::optional<int> prevID = Strings::TryParseInt(piece);
    // Pieces that are no number, or that name no act, are dropped here. The id first passed in is
    // added even without a record.
    if (prevID && DBManager::Inst().GetQuestChapter_QuestID(*prevID)) GetPrevQuestIDs(*prevID, releaseIDs);
  }
}

}  // namespace VL::ActRules
