/*
 * Checks how achievement lists are put together from the statuses in a server reply and the master
 * rows. The fixture defines chains of steps that share a category, FromStatuses builds the reply,
 * and Listed prints a tab in display order. In these tests status 0 is in progress, 1 can be
 * received and 2 has been received.
 */
#include <gtest/gtest.h>

#include "home/achievement/AchievementLists.h"
#include "tests/support/MasterRows.h"
#include "tests/support/PlayerFixture.h"

namespace VL {
namespace {

using enum EAchievementTab;

class AchievementListsTest : public PlayerFixture {
 protected:
  AchievementListsTest() {
    SetRows(master, DBNames::m_achievement, R"([
      {"id": 1, "tab": 1, "category": 7, "category_order": 1, "sort": 2, "need_count": 10},
      {"id": 2, "tab": 1, "category": 7, "category_order": 2, "sort": 2, "need_count": 20},
      {"id": 3, "tab": 1, "category": 7, "category_order": 3, "sort": 2, "need_count": 30},
      {"id": 4, "tab": 1, "category": 7, "category_order": 4, "sort": 2, "need_count": 40},
      {"id": 5, "tab": 1, "category": 8, "category_order": 1, "sort": 1},
      {"id": 6, "tab": 2, "category": 9, "category_order": 1},
      {"id": 7, "tab": 2, "category": 9, "category_order": 2}])");
  }

  static AchievementLists FromStatuses(const std::vector<std::pair<int, int>>& statuses) {
    Json entries = Json::array();
    for (const auto& [id, status] : statuses) entries.push_back({{"id", id}, {"status", status}});
    return AchievementLists(API::EventAchievementTop(Json{{"achievements", entries}}));
  }

  /// "id:status" of each row.
  static std::string Listed(const AchievementLists& lists, EAchievementTab tab) {
    std::string text;
    for (const auto& entry : lists.Of(tab)) text += fmt::format("{}:{} ", entry.id, entry.status);
    return text;
  }
};

TEST_F(AchievementListsTest, AChainShowsItsCurrentStepAndMakesUpTheLowerOnes) {
  // Id 99 has no master row and is dropped. Of steps 3 and 4 only the lower one is shown, and
  // steps 1 and 2, which the reply lacks, are added as received at the end of the list.
  AchievementLists lists = FromStatuses({{4, 1}, {3, 1}, {5, 0}, {99, 1}});
  EXPECT_EQ(Listed(lists, QUEST), "5:0 3:1 1:2 2:2 ");
  // The last row is the added step 2, whose progress is filled with its need_count of 20.
  EXPECT_EQ(lists.Of(QUEST).back().progress_count, 20);
  EXPECT_EQ(lists.ReceivableIDs(), std::vector{3});

  // Once 3 is received, step 4 takes its place, since the reply already had it as receivable.
  lists.MarkReceived({3});
  EXPECT_EQ(Listed(lists, QUEST), "5:0 4:1 1:2 2:2 3:2 ");
}

TEST_F(AchievementListsTest, ANextStepInProgressWaitsForTheNextOpening) {
  AchievementLists lists = FromStatuses({{3, 1}, {4, 0}});
  // Step 4 has status 0 here, so receiving 3 doesn't bring it into the list.
  lists.MarkReceived({3});
  EXPECT_EQ(Listed(lists, QUEST), "1:2 2:2 3:2 ");
}

TEST_F(AchievementListsTest, TheCharacterTabListsEveryStepOnce) {
  AchievementLists lists = FromStatuses({{6, 1}, {7, 1}});
  // Steps 6 and 7 share a category, yet both are listed and counted in this tab.
  EXPECT_EQ(lists.ReceivableCount(CHARACTER), 2);
  lists.MarkReceived({6});
  EXPECT_EQ(Listed(lists, CHARACTER), "7:1 6:2 ");
  EXPECT_EQ(Listed(lists, GUILD), "");
}

}  // namespace

}  // namespace VL
