/*
 * Walks the quest step model through a small forked map. Enter writes the map and condition rows,
 * gives the player a saved progress and lets the model load both; the tests then unlock steps,
 * swap members or use items. Results are read from the model's step tree, from the player and from
 * the shared QuestProgress, which also takes the scene's choice and the used items as input.
 */
#include "quest/step/QuestStepModel.h"

#include <gtest/gtest.h>

#include "master/records/QuestRecords.h"
#include "player/combat/QuestCharacterParam.h"
#include "quest/step/MapPositionParam.h"
#include "quest/step/QuestProgress.h"
#include "tests/support/MasterRows.h"
#include "tests/support/PlayerFixture.h"

namespace VL {
namespace {

constexpr int POTION = 20101;
constexpr int ST_POTION = 20201;

/// The party stands on 101, which forks to 102 and 103; both lead to 104. Nothing leads to 105.
class QuestStepModelTest : public VeteranFixture {
 protected:
  // The rows and the progress must be in place before SetData, which makes the model take them up.
  // By default no step has a condition; flag and turnCount go into the saved state of step 101,
  // where the conditions on 103 find them.
  void Enter(const std::string& conditions = "[]", int flag = 1, int turnCount = 0) {
    SetRows(master, DBNames::m_quest_act_map, R"({
      "columns": ["map_id", "step_id", "next_step_id"],
      "rows": [[1, 104, null], [1, 100, "101"], [1, 101, "102/103"], [1, 102, "104"], [1, 103, "104"], [1, 105, null]]
    })");
    SetRows(master, DBNames::m_quest_act_condition, conditions);
    Json progress = Json::parse(R"({
      "quest_id": 210102, "now_step_id": 101, "item_ids": [20101, 20201], "amount_list": [2, 1],
      "party": {"401": {"hp": 10, "category": 2, "slot_no": 1},
                "102": {"hp": 20, "category": 1, "slot_no": 1, "ailment_id": "101", "ailment_turn": "2"}}
    })");
    progress["public"]["101"] = {{"id", 1}, {"turn_count", turnCount}, {"next_step", {{"102", 0}, {"103", flag}}}};
    player.SetUserQuestProgress(progress);
    model.SetData(true, {});
    Step(2);
  }

  // The step must be in the tree, since the lookup's result is dereferenced directly.
  bool IsLocked(int stepID) const { return model._questStepMapParam.GetQuestStepMapParam(stepID)->_isLock; }

  QuestStepModel model;
};

// The doubled braces are literal braces to fmt. The branch value is fixed at 3, which the turn
// counts of the cases lie around.
std::string ConditionOn103(int type, int rule) {
  return fmt::format(R"([{{"quest_id": 210102, "step_id": 103, "branch_type": {}, "branch_rule": {},
                           "branch_value": 3}}])",
                     type, rule);
}

TEST_F(QuestStepModelTest, AStepHasANodeUnderEachStepThatLeadsToIt) {
  Enter();
  // 104 stands in the tree twice, once under each branch, and 105 is absent because nothing leads
  // to it.
  EXPECT_EQ(model._questStepMapParam.ToString(), "{100{101{102{104}}{103{104}}}}");

  // 100, 101, 102 and 104 make the first line; the second branch draws 103 and 104 again.
  std::map<int, std::vector<Vec2>> lines;
  // Numbering starts at the 0 passed in, so two lines give 1, the number of the last line.
  EXPECT_EQ(model._questStepMapParam.GetLinePositions(0, lines), 1);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].size(), 4u);
  EXPECT_EQ(lines[1].size(), 2u);
  EXPECT_EQ(lines[0].back(), lines[1].back());

  // Locking goes by step id and has to reach both nodes of 104, or one branch would still show it
  // open.
  model._questStepMapParam.SetLock(104, true);
  for (const QuestStepMapParam& branch : model._questStepMapParam._next[0]._next) EXPECT_TRUE(branch._next[0]._isLock);
}

TEST_F(QuestStepModelTest, ABranchOpensByItsCondition) {
  // For type 1, rule 1 opens at 3 turns and not at 2, and rule 2 does the opposite. For type 2 the
  // saved flag decides: 0 opens the branch and 1 keeps it shut. The type 3 case stays shut.
  const struct {
    int type, rule, flag, turnCount;
    bool opens;
  } CASES[] = {{1, 1, 1, 2, false}, {1, 1, 1, 3, true},  {1, 2, 1, 2, true}, {1, 2, 1, 3, false},
               {1, 4, 1, 0, true},  {2, 0, 1, 0, false}, {2, 0, 0, 0, true}, {3, 0, 1, 0, false}};
  for (const auto& [type, rule, flag, turnCount, opens] : CASES) {
    SCOPED_TRACE(fmt::format("type {}, rule {}, flag {}, {} turns", type, rule, flag, turnCount));
    Enter(ConditionOn103(type, rule), flag, turnCount);
    // Loading leaves 103 locked whatever its condition says; the condition is weighed when 101 is
    // unlocked.
    EXPECT_TRUE(IsLocked(103));
    model.UnlockMap(101);
    EXPECT_EQ(IsLocked(103), !opens);
    EXPECT_FALSE(IsLocked(102));
  }
}

TEST_F(QuestStepModelTest, AScenesChoiceOverridesTheConditions) {
  Enter(ConditionOn103(2, 0));
  // The key is the step where the choice was made and the value is the step chosen. It has to be
  // set before UnlockMap. The condition alone would keep 103 shut and leave 102 open, so both
  // results are turned round.
  QuestProgress::Get().scenario_select_step_ids[101] = 103;
  model.UnlockMap(101);
  EXPECT_FALSE(IsLocked(103));
  EXPECT_TRUE(IsLocked(102));
  // Unlocking 101 reaches its direct successors and goes no further.
  EXPECT_TRUE(IsLocked(104));
}

TEST_F(QuestStepModelTest, ItemsAndTheirLogFollowAMemberThroughSwaps) {
  Enter();
  model.MemberSort(1, 1, 2, 1);
  // UseItem hands back a record that the caller adds to the progress. The potion is used between
  // two swaps that cancel each other, and 102 must be the one who gets it: its HP goes from 20 to
  // 320 while the other member keeps 10.
  QuestProgress::Get().item_action_params.push_back(model.UseItem(POTION, {1}).value());
  model.UpdatePartyStatus();
  model.MemberSort(1, 1, 2, 1);

  const auto rio = player.GetPartyStatus(1);
  EXPECT_EQ(rio->character_id, 102);
  EXPECT_EQ(rio->hp, 320);
  EXPECT_EQ(rio->ailment_id, "101");
  EXPECT_EQ(player.GetPartyStatus(5)->hp, 10);
  EXPECT_EQ(player.GetItemLogJson(), R"([{"item_id":20101,"character_id":102}])");
  EXPECT_EQ(QuestProgress::Get().quest_items.at(POTION), 1);
}

TEST_F(QuestStepModelTest, AnItemThatGivesNothingIsKept) {
  Enter();
  EXPECT_FALSE(model.UseItem(ST_POTION, {1}));
  EXPECT_FALSE(model.UseItem(POTION, {}));
  model.Reflection();
  // The ST potion has no effect on this member and the other call names no target. Both amounts
  // must still be 2 and 1 after Reflection.
  EXPECT_EQ(QuestProgress::Get().quest_items, (OrderedMap<int, int>{{POTION, 2}, {ST_POTION, 1}}));
}

TEST(MapPositionParamTest, StepColumnsCountFromOneAndActColumnsFromZero) {
  EXPECT_EQ(MapPositionParam::GetStepVector2Pos(3, 2), Vec2(552, -110));
  EXPECT_EQ(MapPositionParam::GetActMarkPos(2, 3), Vec2(270, -380));
}

}  // namespace
}  // namespace VL
