/*
 * Checks the outline that a counter's number gets when it is compared with a default.
 */
#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "inventory/parts/PartsUseCntBase.h"
#include "tests/support/PartsFixture.h"
#include "ui/ColorUtils.h"

namespace VL {
namespace {

using PartsUseCntBaseTest = PartsFixture;

TEST_F(PartsUseCntBaseTest, TheCountIsOutlinedByHowItStandsAgainstTheDefault) {
  const Ref<PartsUseCntBase> stepper = Instantiate<PartsUseCntBase>("PartsUseCntBase", scene);
  stepper->Init(5, {});
  Text& count = *stepper->GetNode().Find("count")->GetComponent<Text>();
  EXPECT_TRUE(count.Outlines().empty()) << "set-up leaves it plain";

  const struct {
    int newCnt;
    bool enabled;
    // The default is 2: above it and below it the outline is on, each in its own colour. The equal
    // case has to come last, as it expects the outline to be off with the colour of the case
    // before.
    Color color;
  } cases[] = {{3, true, ColorUtils::SkillButtonSelectColor},
               {1, true, ColorUtils::DebuffColor},
               {2, false, ColorUtils::DebuffColor}};
  for (const auto& [newCnt, enabled, color] : cases) {
    stepper->SetItemCntColor(2, newCnt);
    // The same outline is changed each time; a second one is never added.
    ASSERT_EQ(count.Outlines().size(), 1u) << newCnt;
    EXPECT_EQ(count.Outlines()[0].enabled, enabled) << newCnt;
    EXPECT_EQ(count.Outlines()[0].color, color) << newCnt;
  }
}

}  // namespace
}  // namespace VL
