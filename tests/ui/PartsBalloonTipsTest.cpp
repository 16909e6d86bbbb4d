/*
 * Checks where the marks, tap areas and readings of tagged words are placed over a text. Show
 * turns markup into plain text and tips through TagTranslation, hands both to one PartsBalloonTips
 * and steps a frame, after which the tests read the child nodes or tap. Taps on keywords and on
 * links are written into the same string.
 */
#include "ui/text/PartsBalloonTips.h"

#include "engine/input/Input.h"
#include "engine/text/Text.h"
#include "tests/support/EngineFixture.h"
#include "ui/text/TagTranslation.h"

namespace VL {
namespace {

class BalloonTips : public EngineFixture {
 protected:
  BalloonTips() { UseResources(); }

  /// Shows the markup in lines of five characters, 39 apart, whose squares begin at (100, 1000).
  void Show(std::string_view markup) {
    auto& text = Build<Text>("<text fontSize='30' width='150' anchor='bottom-left' pivot='0 1' pos='100 1004.5'/>");
    TagTranslation translation;
    translation.SetTagText(markup);
    text.SetText(translation.GetText(true)[0]);
    if (!part) part = PartsBalloonTips::Create(scene);
    part->SetTips(text, translation.GetTips()[0].at(0), Unowned([this](int id) { taps += std::to_string(id); }),
                  Unowned([this](std::string destination) { taps += destination; }));
    Step();
  }
  Node& Child(std::string_view id) { return *part->GetNode().Find(id); }
  void Tap(Vec2 point) {
    Input::Inst().Press(point);
    Input::Inst().Release(point);
    Step(2);
  }

  Ref<PartsBalloonTips> part;
  std::string taps;
};

TEST_F(BalloonTips, MarkTheWordEvenAfterOtherTagsAndLikeCharacters) {
  Show("<b>石の話です</b>と<keyword=12>聖石</keyword>");
  // The first five characters fill the first line. The word follows one character into the second,
  // so it starts at 100 + 30 = 130, is 2 * 30 wide, and its square spans 931 to 961, 39 below the
  // first line's 970 to 1000.
  EXPECT_EQ(Child("mark").WorldRect(), (Rect{130, 931, 60, 30}));
  EXPECT_EQ(Child("tipButton").Size(), Vec2(120, 60));
  // This tap falls on the first 石, which is like the word's last character but no part of it, and
  // reports nothing.
  Tap({110, 990});
  Tap({160, 945});
  EXPECT_EQ(taps, "12");
}

TEST_F(BalloonTips, AWrappedLinkIsMarkedOnItsFirstLine) {
  Show("あいう<jump_t=UIHelp>ヘルプへ</jump_t>");
  // Three characters stand before the link, so it starts at 190 and only two of its four fit on
  // the line: 60 wide.
  EXPECT_EQ(Child("mark").WorldRect(), (Rect{190, 970, 60, 30}));
  Tap({220, 985});
  EXPECT_EQ(taps, "UIHelp");
}

TEST_F(BalloonTips, AReadingStandsOverItsWordAndTakesNoTaps) {
  Show("<kana=かんじ>漢字</kana>");
  // 130 is the middle of the two characters that span 100 to 160.
  EXPECT_EQ(Child("kana").WorldPosition(), Vec2(130, 1015));
  EXPECT_FALSE(Child("mark").IsActive());
  EXPECT_EQ(Input::Inst().NodeAt({130, 985}), nullptr);
}

}  // namespace
}  // namespace VL
