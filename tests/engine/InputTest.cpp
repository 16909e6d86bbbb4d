/*
 * Presses, moves and releases a pointer, mostly at the middle of the canvas, and checks which node
 * takes the touch, when a click counts and how a scroll view moves. Input collects the touch and
 * Step runs the frames that act on it, so the tests depend on which calls come before a Step.
 */
#include "engine/input/Button.h"
#include "engine/input/ScrollView.h"
#include "engine/input/TouchArea.h"
#include "tests/support/TouchFixture.h"

namespace VL {
namespace {

using InputTest = TouchFixture;

TEST_F(InputTest, ATouchLandsOnTheFrontmostThingThatTakesIt) {
  // Each front node comes after the back one and would normally win. It loses when it takes no
  // touches, is hidden, is scaled flat or is ordered behind. The mask covers 30 to 50 to the right
  // of the middle, so the touch area inside it is cut off there although it is 200 wide.
  const std::pair<const char*, const char*> cases[] = {
      {R"(<image id="front" size="100" color="#fff"/>)", "back"},
      {R"(<image id="front" size="100" color="#fff0" touchable="true"/>)", "front"},
      {R"(<touch id="front" size="100" active="false"/>)", "back"},
      {R"(<node blocksTouches="false"><touch id="front" size="100"/></node>)", "back"},
      {R"(<node scale="1 0"><touch id="front" size="100"/></node>)", "back"},
      {R"(<touch id="front" size="100" order="-1"/>)", "back"},
      {R"(<mask size="20" x="40"><touch id="front" size="200"/></mask>)", "back"},
  };
  for (const auto& [front, expected] : cases) {
    Node& root = Build(std::string(R"(<node><touch id="back" size="100"/>)") + front + "</node>");
    EXPECT_EQ(Input::Inst().NodeAt(Engine::CANVAS_SIZE / 2)->Name(), expected) << front;
    // Nodes of this case would otherwise lie over or under those of the next.
    root.DestroyNow();
  }
}

TEST_F(InputTest, APressAndReleaseWithinOneFrameIsATouchOfThatFrameAlone) {
  int clicks = 0;
  Build<Button>(R"(<node component="Button" size="100"/>)").OnClick(Unowned([&] { ++clicks; }));
  // Both calls come before the Step, so a single frame has to deliver the press, the release and
  // the click.
  Input::Inst().Press(Engine::CANVAS_SIZE / 2);
  Input::Inst().Release(Engine::CANVAS_SIZE / 2);
  Step();
  EXPECT_TRUE(Input::Inst().IsTouchBegan());
  Step();
  EXPECT_FALSE(Input::Inst().IsTouchBegan());
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, ACoverThatStepsAsideHandsItsTouchOnEvenWithinOneFrame) {
  int clicks = 0;
  Build<Button>(R"(<node component="Button" size="100"/>)").OnClick(Unowned([&] { ++clicks; }));
  auto& cover = Build<TouchArea>(R"(<touch fill="0"/>)");
  cover.onDown.Add(Unowned([&](const PointerEvent&) {
    // The cover has to be hidden before the touch is passed on, so that the touch finds the button
    // beneath. The release that is already waiting must follow it there, which gives the one
    // click.
    cover.GetNode().SetActive(false);
    Input::Inst().PassOn();
  }));
  Input::Inst().Press(Engine::CANVAS_SIZE / 2);
  Input::Inst().Release(Engine::CANVAS_SIZE / 2);
  Step();
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, AButtonMayDestroyItselfInItsClickAndIsNotClickedOnceCovered) {
  const Ref<Button> button = Build<Button>(R"(<button size="100" color="#fff"/>)");
  button->OnClick(button, [button] { button->GetNode().DestroyNow(); });
  Press();
  // The cover arrives between press and release, so the release must not click. A click would
  // destroy the button and fail the assertion below.
  Node& cover = Build(R"(<touch fill="0"/>)");
  Release();
  ASSERT_TRUE(button);
  cover.DestroyNow();
  Tap();
  Step(20);
  EXPECT_FALSE(button);
}

TEST_F(InputTest, AListFollowsTheFingerGlidesOnAndSpringsBack) {
  auto& view = Build<ScrollView>(R"(<scroll size="400"><node dock="top" height="3000"/></scroll>)");
  const Node& content = view.Content();
  Press();
  MoveBy({30, 200}, 10);
  // The content scrolls up and down only, so the 30 sideways are ignored.
  EXPECT_EQ(content.Position(), (Vec2{0, 200}));
  Release();
  StepSeconds(4);
  // The finger moved it by 200, so anything beyond that comes from the glide, which must have
  // stopped after four seconds.
  EXPECT_GT(content.Position().y, 500);
  EXPECT_EQ(view.Velocity(), Vec2());

  view.SetNormalizedPosition(Axis::Y, 0);
  // Position 0 is the bottom end: 3000 of content less the 400 in view.
  EXPECT_EQ(content.Position().y, 2600);
  Press();
  MoveBy({0, 200}, 10);
  // Past the end the list resists: a pull of 200 moves it by 50 to 100, and it returns once
  // released.
  EXPECT_GT(content.Position().y, 2650);
  EXPECT_LT(content.Position().y, 2700);
  Release();
  StepSeconds(1);
  EXPECT_EQ(content.Position().y, 2600);
}

TEST_F(InputTest, AListThatShrinksComesBackIntoView) {
  auto& view = Build<ScrollView>(R"(<scroll size="400"><node dock="top" height="3000"/></scroll>)");
  view.SetNormalizedPosition(Axis::Y, 0);
  // Content shorter than the view has nowhere to scroll, so it must settle at 0 and not at 100
  // less 400.
  view.Content().SetHeight(100);
  StepSeconds(1);
  EXPECT_EQ(view.Content().Position().y, 0);
}

}  // namespace
}  // namespace VL
