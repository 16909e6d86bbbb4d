/*
 * Checks the rules behind the quest menu without opening any screen. Most tests replace the rows
 * of a master table, ask one of the menu's static functions about them and compare the answer, so
 * the rows and the expected values have to be read together. Other answers also depend on the
 * fixture's player and on the party index held by the PlayerInfo singleton, which is set before
 * the questions that need it.
 */
#include <gtest/gtest.h>

#include "quest/ExStructQuestCondition.h"
#include "quest/PlayerInfo.h"
#include "quest/menu/QuestMenu.h"
#include "quest/menu/select/ActRules.h"
#include "quest/menu/select/PopupActInfo.h"
#include "quest/menu/top/QuestTopModel.h"
#include "tests/support/MasterRows.h"
#include "tests/support/PlayerFixture.h"

namespace VL {
namespace {

using QuestMenuTest = VeteranFixture;

TEST_F(QuestMenuTest, ConditionsAreHeldAgainstTheRosterOrTheSelectedParty) {
  struct Case {
    int type, setting, target;
    bool byRoster, byParty;
  };
  // Party 3 is Tilda (601: rarity 3, species 2, job 301) and Rio.
  PlayerInfo::Inst().selectPartyIndex = 3;
  // Target 101 passes against the roster and fails against party 3, while {2, 2, 5} does the
  // reverse. {3, 1, 2} passes both ways, 2 being Tilda's species. {4, 2, 301} names the job she
  // has and still fails both ways.
  const Case cases[] = {{1, 1, 101, true, false}, {1, 1, 1501, false, false}, {2, 2, 5, false, true},
                        {3, 1, 2, true, true},    {4, 2, 301, false, false},  {5, 1, 701, true, false},
                        {9, 2, 0, false, false},  {1, 0, 102, false, false}};
  for (const auto& [type, setting, target, byRoster, byParty] : cases) {
    const Json row{{"quest_id", 1}, {"condition_type", type}, {"condition_setting", setting}, {"target_id", target}};
    // The table is set anew for each case, so a failed condition of an earlier case cannot decide
    // a later one.
    SetRows(master, DBNames::m_quest_condition, Json::array({row}).dump());
    EXPECT_EQ(ExStructQuestCondition::IsConditionRelease(1, false), byRoster) << row;
    EXPECT_EQ(ExStructQuestCondition::IsConditionRelease(1, true), byParty) << row;
  }

  PlayerInfo::Inst().selectPartyIndex = 6;
  SetRows(master, DBNames::m_quest_condition, R"([{"quest_id": 1, "condition_type": 2, "condition_setting": 2}])");
  EXPECT_FALSE(ExStructQuestCondition::IsConditionRelease(1, true)) << "an empty party meets nothing";
  // Quest 2 has no row in the table, so nothing holds it back, even with the empty party selected.
  EXPECT_TRUE(ExStructQuestCondition::IsConditionRelease(2, true));
}

TEST_F(QuestMenuTest, AnActAppearsOnceItsWayAndItsConditionAreOpen) {
  player.SetClearQuestClearCountData({{210103, 1}, {210104, 1}});
  EXPECT_TRUE(ActRules::IsShown(210105));
  // With 210103 and 210104 cleared, 210106 stays hidden until 210105 is cleared as well.
  EXPECT_FALSE(ActRules::IsShown(210106)) << "it needs both sides";
  player.AddClearQuestClearCountData(210105);
  EXPECT_TRUE(ActRules::IsShown(210106));
  EXPECT_TRUE(ActRules::IsShown(710102)) << "it is shown early";

  EXPECT_TRUE(ActRules::IsShown(510201));
  // Emptying the roster takes away what met the condition of 510201. An act can therefore be shown
  // and still be locked, as 510101 is.
  player._user_character.clear();
  EXPECT_FALSE(ActRules::IsShown(510201)) << "its condition hides it";
  EXPECT_TRUE(ActRules::IsShown(510101)) << "its condition only locks it";
}

TEST_F(QuestMenuTest, AnActBringsEveryActThatItRequires) {
  SetRows(master, DBNames::m_quest_chapter, R"({"columns": ["quest_id", "quest_chapter_id", "prev_quest_id"],
      "rows": [[1, 9, ""], [2, 9, "1"], [3, 9, "2/x/77"], [4, 9, "1/3"], [5, 9, "6"], [6, 9, "5"], [7, 8, "1"]]})");
  // Act 4 brings 1 and 3, and 3 brings 2, whose own requirement 1 is already in the list. Act 7
  // belongs to chapter 8, 99 and 77 have no row, and "x" is not a number.
  EXPECT_EQ(ActRules::GetReleaseQuestIDs(9, {4, 7, 99}), (std::vector<int>{4, 1, 3, 2}))
      << "an act of another chapter, a piece that is no act and one met before are left out";
  // 6 brings 5, and 5 asks for 6 again. Skipping acts already met is what ends the walk.
  EXPECT_EQ(ActRules::GetReleaseQuestIDs(9, {6}), (std::vector<int>{6, 5})) << "acts that require each other";
}

TEST_F(QuestMenuTest, TheLastRowThatAppliesChoosesTheIllustration) {
  SetRows(master, DBNames::m_quest_top_img, R"([
    {"id": 1, "quest_type": 1, "image_name": "until.png", "end_at": "2026-01-01"},
    {"id": 2, "quest_type": 1, "image_name": "march.png", "begin_at": "2026-03-01", "end_at": "2026-04-01"},
    {"id": 3, "quest_type": 1, "image_name": "from.png", "begin_at": "2027-01-01"},
    {"id": 4, "quest_type": 1, "image_name": "../outside.png"}])");
  // Row 4 has no dates and comes last, so it would win on each day tried if its name, which leads
  // out of the folder, were accepted. A begin date belongs to its period and an end date does not:
  // march.png applies on March 1 and no longer on April 1.
  const QuestDetailData events{QuestDetailData::DetailIndex::EVENT_QUEST, "", "default.png", false, true, ""};
  const std::pair<const char*, const char*> cases[] = {{"2025-12-31", "until.png"},
                                                       {"2026-01-01", "default.png"},
                                                       {"2026-03-01", "march.png"},
                                                       {"2026-04-01", "default.png"},
                                                       {"2027-01-01", "from.png"}};
  for (const auto& [day, file] : cases)
    EXPECT_EQ(QuestTopModel::IllustrationFile(events, DateTime::Parse(day)), file) << day;
  EXPECT_FALSE(QuestTopModel::BackgroundFile("plain"));
}

TEST_F(QuestMenuTest, DropsOfDifferentKindsMayShareAnId) {
  SetRows(master, DBNames::m_quest_memory_stone_control,
          R"([{"id": 7, "no": 1, "quest_chapter_id": 5}, {"id": 7, "no": 2, "quest_chapter_id": 6}])");
  SetRows(master, DBNames::m_quest_drop_item, R"([
    {"quest_drop_item_id": 1, "quest_id": 1, "resource_type": 17, "resource_id": 7},
    {"quest_drop_item_id": 2, "quest_id": 1, "resource_type": 11, "resource_id": 5},
    {"quest_drop_item_id": 3, "quest_id": 1, "resource_type": 11, "resource_id": 5},
    {"quest_drop_item_id": 4, "quest_id": 1, "resource_type": 92, "resource_id": 0}])");
  // Stone control 7 has two rows, so the first drop becomes {17, 5} and {17, 6}. The two equal
  // drops of type 11 are listed once, and type 92 is left out. {17, 5} and {11, 5} both stay
  // because the type is part of what is compared.
  EXPECT_EQ(PopupActInfo::DropsOf(1), (std::vector<PopupActInfo::Drop>{{17, 5}, {17, 6}, {11, 5}}));
}

}  // namespace
}  // namespace VL
