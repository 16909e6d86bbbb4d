/*
 * Checks how the skill window adds up ST, bars buttons and builds a chain of picks. A click asks
 * for a target through a callback; the fixture keeps each report function it is handed, and a test
 * calls one to play the part of the target selection, at once or later. Open has to run first, as
 * it creates the buttons.
 */
#include <gtest/gtest.h>

#include "battle/command/QBSkillDetail.h"
#include "engine/Ui.h"
#include "engine/input/Button.h"
#include "player/combat/QuestPlayerParam.h"
#include "tests/support/PartsFixture.h"

namespace VL {
namespace {

using Ids = std::vector<int>;

// Rio's skills, which cost 10, 25 and 20.
constexpr int ATTACK = 1;
constexpr int FLAME_EDGE = 10201;
constexpr int FIGHTING_SPIRIT = 10202;
constexpr int SKILLS[] = {ATTACK, FLAME_EDGE, FIGHTING_SPIRIT};

class SkillWindowTest : public PartsFixture {
 protected:
  void Open(int st, bool isDynamis, float rate = 1) {
    const auto waitSelect = [this](const StructSkillQuest*, bool, Action<const QBSkillDetail::Targets&, bool> report) {
      reports.push_back(report);
      return Task();
    };
    window.OpenWindow(st, 100, isDynamis);
    for (const int id : SKILLS) window.CreateSkillButton({id, 1, 0}, isDynamis, rate, Unowned(waitSelect), {});
    window.ResetTarget();
  }

  Button& ButtonOf(int skill) {
    // Buttons are created in the order of SKILLS, so the place of a skill there is also the index
    // of its button.
    return *window.GetNode().GetComponentsInChildren<Button>().at(std::ranges::find(SKILLS, skill) - SKILLS);
  }

  static QBSkillDetail::Targets At(int target) { return {{0, Ids{target}}}; }

  void Pick(int skill) {
    const size_t before = reports.size();
    ButtonOf(skill).Click();
    // A tap that asks for no target adds no report, and then there is nothing to answer.
    if (reports.size() > before) reports.back()(At(11), true);
  }

  std::vector<Action<const QBSkillDetail::Targets&, bool>> reports;
  QBSkillDetail& window = Build<QBSkillDetail>("<QBSkillDetail/>");
};

TEST_F(SkillWindowTest, DroppingAPickFreesTheButtonsThatItBarred) {
  Open(50, false, 1.5f);
  ButtonOf(FLAME_EDGE).Click();
  // 25 at a rate of 1.5 is 37.5, cut to 37, while the original cost stays 25. The cost counts from
  // the click on, before any target is reported.
  EXPECT_EQ(window.UseTotalST, 37);
  EXPECT_EQ(window.OrgTotalST, 25);
  EXPECT_FALSE(ButtonOf(ATTACK).IsInteractable());

  ButtonOf(FLAME_EDGE).Click();
  EXPECT_EQ(window.UseTotalST, 0);
  EXPECT_TRUE(ButtonOf(ATTACK).IsInteractable());
}

TEST_F(SkillWindowTest, AChainHoldsThreePicksAndTheNextTapClearsIt) {
  Open(100, true);
  for (const int skill : {FLAME_EDGE, FLAME_EDGE, ATTACK, ATTACK}) Pick(skill);
  // The second tap on FLAME_EDGE adds nothing, whereas ATTACK may repeat: 25 + 10 + 10 makes 45.
  EXPECT_EQ(window.GetSkillIdList(), (Ids{FLAME_EDGE, ATTACK, ATTACK}));
  EXPECT_EQ(window.UseTotalST, 45);
  // The 55 ST left would pay for its cost of 20, so it is the limit of three picks that bars it.
  EXPECT_FALSE(ButtonOf(FIGHTING_SPIRIT).IsInteractable());

  Pick(ATTACK);
  EXPECT_TRUE(window.GetSkillIdList().empty());
  EXPECT_TRUE(ButtonOf(FIGHTING_SPIRIT).IsInteractable());
}

TEST_F(SkillWindowTest, ThePlayerMayChangeATargetUntilTheChainMovesOn) {
  Open(100, true);
  Pick(FIGHTING_SPIRIT);
  reports[0](At(2), true);
  Pick(ATTACK);
  // Comes after ATTACK was picked, so the first target stays 2. Repeated reports charge nothing
  // more: 20 + 10 is 30.
  reports[0](At(3), true);
  EXPECT_EQ(window.GetTargetList(), (std::vector{At(2), At(11)}));
  EXPECT_EQ(window.UseTotalST, 30);
}

}  // namespace
}  // namespace VL
