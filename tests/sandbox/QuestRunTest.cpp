/*
 * Plays a quest through the API step by step and checks that repeated requests are harmless and
 * forbidden ones refused. A run begins with a start, goes through its steps in order with a clear
 * after each, and ends with a next request for step -1. The quest's id is taken from the player's
 * progress, so a start has to come first. A last test goes through the content tables and needs no
 * server.
 */
#include <gtest/gtest.h>

#include "assets/ResourceContents.h"
#include "base/Files.h"
#include "sandbox/server/Rewards.h"
#include "tests/support/ApiFixture.h"
#include "tests/support/PlayerFixture.h"

namespace VL {
namespace {

constexpr int HERBS = 410101;  // Three steps, none of them a battle.
constexpr int POTION = 20101;
// The log of one used potion, as the game sends it along with a step.
constexpr char ONE_POTION[] = R"([{"item_id":20101,"character_id":102}])";

class QuestRunTest : public ApiFixture {
 protected:
  Json Start(int questId, int potions = 0, int stoneType = 0) {
    return Ask(api().SendQuestStartApi(questId, 1, {POTION}, {potions}, stoneType));
  }
  // Asks for the given step, or with -1 for the end of the quest, and reports the items used.
  Json Next(int stepId, const std::string& itemLog = "[]") {
    return Ask(api().SendQuestNextApi(QuestId(), stepId, player().GetPartyStatusJson(), itemLog));
  }
  Json Clear() { return Ask(api().SendQuestStepClearApi(QuestId(), 0, player().GetPartyStatusJson(), "")); }
  // Still readable after the quest has ended, which the repeated request for step -1 depends on.
  int QuestId() { return player()._user_quest_progress->quest_id; }

  // A refusal brings up a message in the game, which has to be confirmed before the test goes on.
  bool IsRefused(const Json& reply) {
    if (reply.is_null()) host().PressOk();
    return reply.is_null();
  }
  // Counts on the server. ChangePlayer is used only because the count needs a call to work on;
  // nothing is changed.
  int Held(EItemCategory category, int id) {
    int held = 0;
    server.ChangePlayer([&](Sandbox::Call& call) { held = Sandbox::CountHeld(call, category, id); });
    return held;
  }
};

TEST_F(QuestRunTest, RequestsThatAreRepeatedCostAndGrantNothingTwice) {
  const int herbs = Held(EItemCategory::MATERIAL, 224);
  const int ap = player()._user_status->ap;
  Start(HERBS, 3);
  Start(HERBS, 3);
  for (const int step : {41010101, 41010102, 41010103}) {
    // The potion is used in the middle step only, but its log is sent twice like every other
    // request.
    const char* log = step == 41010102 ? ONE_POTION : "[]";
    Next(step, log);
    Next(step, log);
    Clear();
    Clear();
  }
  const Json result = Next(-1);
  EXPECT_EQ(Next(-1).at("user_quest_progress"), result.at("user_quest_progress"));

  // Each check would differ if a repeat counted: a second start would take 4 instead of 2, and a
  // second use of the potion would leave 28.
  EXPECT_EQ(player()._user_status->ap, ap - 2);
  EXPECT_EQ(Held(EItemCategory::MATERIAL, 224), herbs + 2);
  EXPECT_EQ(Held(EItemCategory::QUEST_ITEM, POTION), 29);
  EXPECT_FALSE(player()._clearCountData.contains(HERBS));
}

TEST_F(QuestRunTest, WhatIsNotAllowedIsRefused) {
  EXPECT_TRUE(IsRefused(Start(210106))) << "one of the two acts before it is not cleared";
  EXPECT_TRUE(IsRefused(Start(210201))) << "its chapter is shut";
  EXPECT_TRUE(IsRefused(Start(710201))) << "its period is over";
  EXPECT_TRUE(IsRefused(Start(610201, 0, 2))) << "no piece of that stone is held";
  EXPECT_TRUE(IsRefused(Start(HERBS, 11))) << "ten potions can be carried";

  // From here on a quest is running. The refusals above had to come first, since a running quest
  // is itself a reason to refuse a start.
  EXPECT_FALSE(IsRefused(Start(HERBS)));
  EXPECT_TRUE(IsRefused(Start(210102))) << "another quest is running";
  EXPECT_TRUE(IsRefused(Next(41010102))) << "a step is left out";
  EXPECT_TRUE(IsRefused(Next(-1))) << "the act is not over";
  // The step is the right one this time; only the potion is wrong, because the start took none.
  EXPECT_TRUE(IsRefused(Next(41010101, ONE_POTION))) << "no potion was taken along";
}

using SampleQuestsTest = VeteranFixture;

TEST_F(SampleQuestsTest, EveryRewardHasAPicture) {
  const Sandbox::Master rows(Files::InstallFolder() / "content");
  for (const char* table : {"m_quest_first_reward", "m_quest_drop_item", "step_events"}) {
    for (const Json& row : rows.Rows(table)) {
      const int type = row.value("resource_type", 0);
      // Rows without a reward have type 0 or no type at all, and memory stones are left out of the
      // check.
      if (type == 0 || type == EItemCategory::MEMORY_STONE) continue;
      // Any other row must name a resource_id, as at() throws without one. The row is printed on
      // failure, to find it in the content.
      EXPECT_NE(ResourceContents::GetContentData(type, row.at("resource_id")).spritePath, "") << row;
    }
  }
}

}  // namespace
}  // namespace VL
