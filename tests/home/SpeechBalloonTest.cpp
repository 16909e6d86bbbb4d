#include <gtest/gtest.h>

#include "engine/text/Text.h"
#include "engine/text/TextLayout.h"
#include "home/SpeechBalloon.h"
#include "tests/support/EngineFixture.h"

namespace VL {

class SpeechBalloonTest : public EngineFixture {
 protected:
  SpeechBalloonTest() { UseResources(); }
};

// A character's line of about twenty-two characters stays whole, rather than leaving its last one or two alone below.
TEST_F(SpeechBalloonTest, ALongSpokenLineKeepsToItsOwnRow) {
  auto& balloon = Build<SpeechBalloon>(R"(<include template="SpeechBalloon"/>)");
  balloon.SetMessage("お宝の匂いがする！\\nあたしの鼻は、一度も外れたことないんだから。");
  Step();
  const Text& text = *balloon.GetNode().Find("balloonText")->GetComponent<Text>();
  EXPECT_EQ(text.GetLayout().LineCount(), 2u);
  EXPECT_EQ(text.GetLayout().FontSize(), text.FontSize());
}

}  // namespace VL
