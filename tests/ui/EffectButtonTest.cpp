/*
 * Drives buttons with simulated touches and checks their callbacks, press effects, disabled look
 * and touch shapes. Make builds a button whose four callbacks count into the fixture, and the
 * tests then press, move and release while stepping frames. The counters belong to the fixture and
 * not to the button, so they run on when a test builds a second one.
 */
#include "ui/EffectButton.h"

#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "tests/support/TouchFixture.h"
#include "ui/CircleButton.h"
#include "ui/DiamondButton.h"

namespace VL {
namespace {

class EffectButtonTest : public TouchFixture {
 protected:
  EffectButton& Make(const std::string& attributes = "") {
    auto& button = Build<EffectButton>(R"(<button size="100" label="OK" )" + attributes + "/>");
    button.OnClick(Unowned([this] { ++clicks; }));
    button.onExit = Unowned([this] { ++exits; });
    button.onHoldDown = Unowned([this] { ++holds; });
    button.onLongPress = Unowned([this] { ++longPresses; });
    return button;
  }

  int clicks = 0, exits = 0, holds = 0, longPresses = 0;
};

TEST_F(EffectButtonTest, AHoldShrinksItCallsEveryFrameAndIsLongOnce) {
  // The press multiplies the button's own scale, so a mirrored button stays mirrored: -1 becomes
  // -0.95 and not 0.95.
  const Node& node = Make(R"(scale="-1 1")").GetNode();
  Press();
  Step(58);
  EXPECT_EQ(node.Scale(), (Vec2{-0.95f, 0.95f}));
  EXPECT_EQ(longPresses, 0);
  // The long press falls between the 58th and the 89th frame of the hold, and goes on to fire no
  // second time.
  Step(31);
  EXPECT_EQ(longPresses, 1);
  Release();
  Step(12);
  // The hold callback runs once a frame. 58 and 31 frames make 89, and the tolerance of one allows
  // for the frames of the press and the release themselves.
  EXPECT_NEAR(holds, 90, 1);
  // A long press does not use up the click: the release still clicks, and it also raises onExit.
  EXPECT_EQ(std::tuple(clicks, exits, longPresses), std::tuple(1, 1, 1));
  EXPECT_EQ(node.Scale(), (Vec2{-1, 1}));
}

TEST_F(EffectButtonTest, SlidingOffClicksNothingAndEndsTheHoldOnlyInPointerExitMode) {
  for (const bool isPointerExit : {false, true}) {
    EffectButton& button = Make();
    button.isPointerExit = isPointerExit;
    // The clicks are left out of this reset, as they must stay at 0 through both rounds.
    exits = longPresses = 0;
    Press();
    MoveBy({200, 0});
    StepSeconds(1.5);
    // Read before the release. Without isPointerExit the hold outlives the slide, so no exit has
    // come yet and the long press still fires.
    EXPECT_EQ(exits, isPointerExit ? 1 : 0);
    EXPECT_EQ(longPresses, isPointerExit ? 0 : 1);
    Release();
    EXPECT_EQ(clicks, 0);
  }
}

TEST_F(EffectButtonTest, HiddenUnderTheFingerItComesBackAtRest) {
  EffectButton& button = Make();
  Press();
  Step(20);
  button.SetActive(false);
  // The finger lifts while the button is hidden, so the button cannot count on a release to undo
  // its shrinking.
  Release();
  button.SetActive(true);
  EXPECT_EQ(button.GetNode().Scale(), (Vec2{1, 1}));
  EXPECT_EQ(clicks, 0);
}

TEST_F(EffectButtonTest, DisabledItGreysItsLabelAndOutlineUntilEnabled) {
  EffectButton& button = Make(R"(defaultColors="true" label.color="#fff" label.outline="#ff0 2")");
  const Text& label = *button.ButtonText();
  button.SetInteractable(false);
  Tap();
  // The sum is 0 only if the tap neither clicked nor held.
  EXPECT_EQ(clicks + holds, 0);
  EXPECT_EQ(label.GetColor(), Color::GRAY);
  // greyed from its lightness, so that no dark cast of its hue is left
  const Color outline = label.Outlines()[0].color;
  EXPECT_NEAR(outline.r, 0.386f, 0.001f);
  EXPECT_EQ(std::tuple(outline.g, outline.b, outline.a), std::tuple(outline.r, outline.r, 1.0f));
  // A text colour set while the button is disabled is remembered and worn once it is enabled,
  // while the outline gets back its own yellow.
  button.InitTextColor(Color::BLACK);
  button.SetInteractable(true);
  EXPECT_EQ(label.GetColor(), Color::BLACK);
  EXPECT_EQ(label.Outlines()[0].color, (Color{1, 1, 0, 1}));
}

TEST_F(EffectButtonTest, DisabledItWearsItsDisabledPlateUnlessItsPlateWasChangedMeanwhile) {
  EffectButton& button = Make(R"(sprite="Skin/pill" disabledSprite="Skin/row")");
  Image& plate = *button.MainTex();
  button.SetInteractable(false);
  EXPECT_EQ(plate.GetSprite()->Name(), "row");
  // Disabling twice must not take the disabled plate for the normal one, or enabling would bring
  // back "row".
  button.SetInteractable(false);
  button.SetInteractable(true);
  EXPECT_EQ(plate.GetSprite()->Name(), "pill");

  button.SetInteractable(false);
  // A sprite loaded while the button is disabled counts as newer than the remembered one, so
  // enabling leaves it in place.
  plate.LoadSprite("Skin/panel");
  button.SetInteractable(true);
  EXPECT_EQ(plate.GetSprite()->Name(), "panel");

  // Without a disabledSprite the plate stays as it is. With one, a button that is disabled in its
  // markup wears it from the start.
  EffectButton& plain = Make(R"(sprite="Skin/pill" interactable="false")");
  EXPECT_EQ(plain.MainTex()->GetSprite()->Name(), "pill");
  EffectButton& shut = Make(R"(sprite="Skin/pill" disabledSprite="Skin/row" interactable="false")");
  EXPECT_EQ(shut.MainTex()->GetSprite()->Name(), "row");
}

// A switch whose look changes moves what a press darkens: its face alone, or the whole of it over its own colours.
TEST_F(EffectButtonTest, APressDarkensTheTargetAndWhenAskedTheOtherPicturesOverTheirColours) {
  EffectButton& button = Make(R"(sprite="Skin/pill")");
  Image& base = *button.MainTex();
  auto& cover = Build<Image>(R"(<image sprite="Skin/pill" size="90"/>)");
  cover.GetNode().SetParent(button.GetNode());
  cover.SetColor(Color::BLACK);
  // Presses for long enough that the tints have settled, reads both, then releases and checks that
  // both are back at the default colour. Every call is also one click.
  const auto tints = [&] {
    Press();
    StepSeconds(0.3);
    const auto pressed = std::pair(base.StateTint(), cover.StateTint());
    Release();
    StepSeconds(0.3);
    EXPECT_EQ(std::pair(base.StateTint(), cover.StateTint()), std::pair(Color(), Color()));
    return pressed;
  };
  const Color pressed = button.Colors().pressed;

  button.SetTargetGraphic(&cover);
  // With the cover as the target, the button's own plate is no longer darkened.
  EXPECT_EQ(tints(), std::pair(Color(), pressed));
  button.SetTargetGraphic(&base);
  button.SetTintsChildren(true);
  EXPECT_EQ(tints(), std::pair(pressed, pressed));
  // The tint is held apart from the picture's own colour, which is why the cover is still black
  // afterwards.
  EXPECT_EQ(cover.GetColor(), Color::BLACK);
  EXPECT_EQ(clicks, 2);
}

TEST_F(EffectButtonTest, RoundAndDiamondButtonsTakeOnlyTouchesInTheirShape) {
  const Vec2 middle = Engine::CANVAS_SIZE / 2;
  const auto& diamond = Build<DiamondButton>(R"(<button kind="DiamondButton" size="200 100"/>)");
  EXPECT_TRUE(diamond.IsRaycastLocationValid(middle + Vec2{100, 0}));
  // The half axes are 100 and 50. For (60, 30) the shares 60/100 + 30/50 add up to 1.2, over 1 and
  // so outside, though the point lies within the rectangle. (100, 0) gives exactly 1 and still
  // counts.
  EXPECT_FALSE(diamond.IsRaycastLocationValid(middle + Vec2{60, 30}));
  const auto& circle = Build<CircleButton>(R"(<button kind="CircleButton" size="100"/>)");
  EXPECT_EQ(Input::Inst().NodeAt(middle + Vec2{49, 0}), &circle.GetNode());
  // 49 to the right is within the circle's radius of 50. At 50 to the left the circle no longer
  // takes the touch, and it falls through to the diamond behind it.
  EXPECT_EQ(Input::Inst().NodeAt(middle + Vec2{-50, 0}), &diamond.GetNode());
}

}  // namespace
}  // namespace VL
