/*
 * Plays scenes from small tables through ScenarioModel and checks which rows come next and what a
 * finished scene leaves in the player's quest. Begin loads a scene, NextRow and Choose move
 * through it, and RecordInQuest then writes the outcome. The constructor must fill the tables and
 * start the quest before any of that.
 */
#include "scenario/ScenarioModel.h"

#include "tests/support/MasterRows.h"
#include "tests/support/PlayerFixture.h"

namespace VL {
namespace {

class ScenarioModelTest : public VeteranFixture {
 protected:
  // Has to match the step_id in the act map below, or a choice would find no branch.
  static constexpr int STEP = 701;

  ScenarioModelTest() {
    // The two scenes share the defaults and differ only in timing, which decides whether the guest
    // joins.
    constexpr char HEADERS[] = R"({"defaults": {"seat_no": 1, "guest_id": 1, "next_background": 30301},
                                   "rows": [{"id": 1, "timing": 4}, {"id": 2, "timing": 2}]})";
    // Scene 1 has number 2 twice and neither 4 nor 5, which the first test needs for its repeated
    // row and its jump into a gap.
    constexpr char LINES[] = R"({"columns": ["scenario_id", "no"],
                                 "rows": [[1, 0], [1, 1], [1, 2], [1, 2], [1, 3], [1, 6], [2, 1]]})";
    for (const DBNames table : {DBNames::m_scenario_main, DBNames::m_scenario_request_quest})
      SetRows(master, table, HEADERS);
    for (const DBNames table : {DBNames::m_scenario_main_talk, DBNames::m_scenario_request_quest_talk})
      SetRows(master, table, LINES);
    // The two next steps belong to the first and the second option: choosing 2 leads to 703.
    SetRows(master, DBNames::m_quest_act_map, R"([{"map_id": 7, "step_id": 701, "next_step_id": "702/703"}])");
    player.SetUserQuestProgress({{"now_step_id", STEP}});
  }

  bool Begin(EContentClass content, int id) {
    model.SetData(true, ScenarioContext{ScenarioModel::QUEST, ToInt(content), id, false, {}});
    return model.Begin();
  }

  API::user_quest_progress& Quest() { return *player._user_quest_progress; }

  ScenarioModel model;
};

TEST_F(ScenarioModelTest, PlaysEachNumberOnceAndPassesOverWhatAJumpLeavesOut) {
  ASSERT_TRUE(Begin(EContentClass::MAIN, 1));
  EXPECT_EQ(model.NextRow()->no, 1);
  // A jump of -2 changes nothing, and row 2 follows row 1.
  model.Choose(1, -2);
  EXPECT_EQ(model.NextRow()->no, 2);
  // Jumps to 4, which has no row. The next one at or after it is 6, so the second row 2 and row 3
  // are passed over.
  model.Choose(1, 4);
  EXPECT_EQ(model.NextRow()->no, 6);
  EXPECT_EQ(model.NextRow(), nullptr);

  // The tables hold no scene 3, and the constructor fills none for a memory stone, so there is
  // nothing to begin.
  EXPECT_FALSE(Begin(EContentClass::MAIN, 3));
  EXPECT_FALSE(Begin(EContentClass::MEMORY_STONE, 1));
}

TEST_F(ScenarioModelTest, AQuestSceneLeavesItsGuestAndItsLastChoice) {
  Begin(EContentClass::MAIN, 1);
  // The background is set as soon as the scene begins, before anything is recorded.
  EXPECT_EQ(Quest().scenario_background, 30301);
  model.Choose(1, 2);
  // The later choice replaces the earlier one, so the step recorded is 703 and not 702.
  model.Choose(2, 3);

  EXPECT_TRUE(model.RecordInQuest());
  EXPECT_EQ(Quest().already_read_scenario, std::vector{1});
  EXPECT_EQ(Quest().scenario_select_step_ids[STEP], 703);
  EXPECT_EQ(Quest().phase, QuestPhase::Scenario);
  ASSERT_EQ(Quest().party_status.size(), 1);
  EXPECT_TRUE(Quest().party_status[0].is_guest);
}

TEST_F(ScenarioModelTest, OtherScenesLeaveLess) {
  Begin(EContentClass::REQUEST, 1);
  EXPECT_FALSE(model.RecordInQuest());

  // An act's closing scene brings no guest, and a third option has no branch.
  Begin(EContentClass::MAIN, 2);
  model.Choose(3, 2);
  EXPECT_TRUE(model.RecordInQuest());
  EXPECT_TRUE(Quest().party_status.empty());
  EXPECT_TRUE(Quest().scenario_select_step_ids.empty());

  // Without a quest the scene still plays, but there is nowhere to record it.
  player.UserQuestProgressClear();
  EXPECT_TRUE(Begin(EContentClass::MAIN, 2));
  EXPECT_FALSE(model.RecordInQuest());
}

}  // namespace
}  // namespace VL
