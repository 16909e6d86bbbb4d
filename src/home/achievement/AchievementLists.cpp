/*
 * Splits the achievements that the server sent into one list per tab and keeps those lists current
 * as rewards are received. The constructor holds on to the full reply, ordered by id, and derives
 * the tab lists from it. MarkReceived changes statuses in both, then goes back to the full reply
 * to find a chain's next step. Sort reads the master row of each listed entry, so an entry may
 * enter a list only once its row has been found.
 */
#include "home/achievement/AchievementLists.h"

#include <set>

#include "base/Log.h"
#include "master/DBManager.h"

namespace VL {
namespace {

const StructAchievement* RowOf(int id) { return DBManager::Inst().GetAchievement_ID(id); }

EAchievementTab TabOf(const StructAchievement& row) { return static_cast<EAchievementTab>(row.tab); }

void AddLowerSteps(std::vector<AchievementLists::Entry>& list, const StructAchievement& current) {
  for (const StructAchievement* step : DBManager::Inst().GetAchievement_Category(current.category)) {
    if (step->category_order < current.category_order) list.emplace_back().SetClearData(step->id);
  }
}

}  // namespace

AchievementLists::AchievementLists(const API::EventAchievementTop& reply)
    : _defaultAchievementData(reply.achievements) {
  // Ascending ids decide which step of a chain is current: the first one met takes the category.
  // With steps 11 and 12 in the reply, 11 is listed and 12 waits for AddNextStep.
  std::ranges::stable_sort(_defaultAchievementData, {}, &Entry::id);
  std::set<int> takenCategories;
  for (const Entry& entry : _defaultAchievementData) {
    const StructAchievement* row = RowOf(entry.id);
    if (!row) {
      LogError(fmt::format("achievement no Data : {}", entry.id));
      continue;
    }
    if (TabOf(*row) != EAchievementTab::CHARACTER) {
      if (!takenCategories.insert(row->category).second) continue;
      AddLowerSteps(_achievementDataDic[TabOf(*row)], *row);
    }
    _achievementDataDic[TabOf(*row)].push_back(entry);
  }
  Sort();
}

std::vector<AchievementLists::Entry> AchievementLists::Of(EAchievementTab tab) const {
  return _achievementDataDic.contains(tab) ? _achievementDataDic.at(tab) : std::vector<Entry>();
}

int AchievementLists::ReceivableCount(EAchievementTab tab) const {
  return static_cast<int>(std::ranges::count(Of(tab), ACHIEVED, &Entry::status));
}

std::vector<int> AchievementLists::ReceivableIDs() const {
  std::vector<int> ids;
  for (const auto& [tab, list] : _achievementDataDic) {
    for (const Entry& entry : list) {
      if (entry.status == ACHIEVED) ids.push_back(entry.id);
    }
  }
  return ids;
}

void AchievementLists::MarkReceived(const std::vector<int>& ids) {
  const auto mark = [&](std::vector<Entry>& list) {
    for (Entry& entry : list) {
      if (std::ranges::count(ids, entry.id) > 0) entry.status = RECEIVED;
    }
  };
  // The full reply has to be marked before AddNextStep reads it. Otherwise the step just received
  // would still count as ACHIEVED there and be found again instead of its successor.
  mark(_defaultAchievementData);
  for (auto& [tab, list] : _achievementDataDic) mark(list);
  for (const int id : ids) AddNextStep(RowOf(id)->category);
  Sort();
}

void AchievementLists::AddNextStep(int category) {
  for (const Entry& entry : _defaultAchievementData) {
    const StructAchievement* row = RowOf(entry.id);
    if (!row) LogError(fmt::format("achievement is noData : {}", entry.id));
    if (!row || row->category != category || entry.status != ACHIEVED) continue;

    std::vector<Entry>& list = _achievementDataDic[TabOf(*row)];
    // Two received ids of one category lead to the same next step, which must be listed once.
    if (std::ranges::count(list, entry.id, &Entry::id) == 0) list.push_back(entry);
    return;
  }
}

void AchievementLists::Sort() {
  for (auto& [tab, list] : _achievementDataDic) {
    std::ranges::stable_sort(list, {}, [](const Entry& entry) {
      // False sorts before true, so received entries sink to the end: (false, 5, 12) comes before
      // (true, 1, 3).
      return std::tuple(entry.status == RECEIVED, RowOf(entry.id)->sort, entry.id);
    });
  }
}

}  // namespace VL
