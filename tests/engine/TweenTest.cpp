/*
 * Checks when tweens start, move, finish and report, by stepping the engine frame by frame and
 * comparing a node's state with the elapsed time. A step is a sixtieth of a second, so Step(30) is
 * half a second. The callbacks made by Note write into one shared log, whose order shows which of
 * them ran and when. Slide moves the node linearly, so an expected position is the same fraction
 * of the way as of the duration.
 */
#include "engine/tween/Tween.h"

#include <gmock/gmock.h>

#include "tests/support/EngineFixture.h"

namespace VL {
namespace {

using testing::ElementsAre;

class TweenTest : public EngineFixture {
 protected:
  Action<> Note(std::string what) {
    // The word is captured by value because the callback runs long after Note has returned.
    return Unowned([this, what] { log.push_back(what); });
  }
  Tween Slide(float x, float duration) { return Tween::MoveX(node, x, duration).SetEase(Ease::Linear); }

  Ref<Node> node = scene.CreateChild("mover");
  std::vector<std::string> log;
};

TEST_F(TweenTest, StartsFromTheValueAfterItsDelayAndEndsOnTimeEvenWhenHidden) {
  node->SetActive(false);
  Slide(100, 0.2f).SetDelay(0.1f).OnComplete(Note("complete")).OnKill(Note("kill"));
  Step(3);
  // The node is moved during the delay. The slide reads its start only when the delay ends, so
  // after 12 frames it is halfway from 40 to 100, at 70. The 18th frame ends it, and y keeps the
  // value set here.
  node->SetPosition({40, 7});
  Step(9);
  EXPECT_NEAR(node->Position().x, 70, 0.01);
  Step(5);
  EXPECT_TRUE(log.empty());
  Step();
  EXPECT_EQ(node->Position(), (Vec2{100, 7}));
  EXPECT_THAT(log, ElementsAre("complete", "kill"));
}

TEST_F(TweenTest, WithoutDurationItWaitsForItsCallbacks) {
  Tween::Scale(node, 2, 0).OnComplete(Note("complete"));
  // A duration of zero still waits for the next step. Otherwise OnComplete, which is chained on
  // after creation, would come too late to be called.
  EXPECT_EQ(node->Scale().x, 1);
  Step();
  EXPECT_EQ(node->Scale().x, 2);
  EXPECT_THAT(log, ElementsAre("complete"));
}

TEST_F(TweenTest, KillingLeavesOrCompletesAndSparesTheOtherChannel) {
  Slide(60, 1).OnComplete(Note("moved")).OnKill(Note("move over"));
  Tween::Fade(node, 0, 1).OnComplete(Note("faded"));
  Step(30);
  // KillMotion ends the move where it stands, at 30, and calls only OnKill. The fade goes on until
  // Kill with true takes it to its end value and calls its OnComplete.
  Tween::KillMotion(node);
  EXPECT_TRUE(Tween::IsTweening(node));
  Tween::Kill(node, true);
  Step(60);
  EXPECT_NEAR(node->Position().x, 30, 0.01);
  EXPECT_EQ(node->Alpha(), 0);
  EXPECT_THAT(log, ElementsAre("move over", "faded"));
}

TEST_F(TweenTest, LoopsRestartOrSwingBack) {
  for (const auto& [loop, expected] : {std::pair(Loop::Restart, 15.0f), {Loop::Yoyo, 45.0f}}) {
    node->SetX(0);
    const Tween tween = Slide(60, 1).SetLoops(Tween::FOREVER, loop);
    // After 1.25 seconds the second pass is a quarter done: 15 from the start when restarting, or
    // 60 - 15 = 45 when swinging back.
    Step(75);
    EXPECT_NEAR(node->Position().x, expected, 0.01);
    tween.Complete();
    EXPECT_FALSE(tween.IsRunning());
  }
}

TEST_F(TweenTest, ASequencePlaysInOrderAndAgainInEachLoop) {
  // One pass lasts 0.5 + 0.5 + 1 = 2 seconds, or 120 frames, as the joined fade runs beside the
  // first slide. Frame 90 is halfway from 30 to 90. Frame 135 is 15 frames into the second pass,
  // which begins again from 0 and not from 90, so x is 15.
  Tween::Sequence(node)
      .AppendCall(Note("begin"))
      .Append(Slide(30, 0.5f))
      .Join(Tween::Fade(node, 0, 0.25f))
      .AppendInterval(0.5f)
      .Append(Slide(90, 1))
      .SetLoops(2)
      .OnComplete(Note("end"));
  Step(90);
  EXPECT_NEAR(node->Position().x, 60, 0.01);
  Step(45);
  EXPECT_NEAR(node->Position().x, 15, 0.01);
  Step(105);
  EXPECT_EQ(node->Position().x, 90);
  EXPECT_THAT(log, ElementsAre("begin", "begin", "end"));
}

TEST_F(TweenTest, PunchesShakesAndJumpsLeaveTheirPlaceAndLandExactly) {
  const Vec2 home{5, 5};
  const std::function<Tween()> starts[] = {[&] { return Tween::PunchPosition(node, {15, 0}, 1, 5); },
                                           [&] { return Tween::Shake(node, {10, 10}, 1); },
                                           [&] { return Tween::Jump(node, home, 20, 2, 1); }};
  for (const auto& start : starts) {
    node->SetPosition(home);
    float furthest = 0;
    // The handle turns false once the tween is over, which ends the loop. The comparison with home
    // afterwards is exact, so no rounding may remain from the last frame.
    for (const Tween tween = start(); tween; Step()) furthest = std::max(furthest, (node->Position() - home).Length());
    EXPECT_GT(furthest, 7);
    EXPECT_EQ(node->Position(), home);
  }
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStands) {
  engine.SetTimeScale(0);
  Tween::DelayedCall(0.1f, Note("scaled"));
  Tween::DelayedCall(0.1f, Note("unscaled")).SetUnscaled();
  Step(6);
  EXPECT_THAT(log, ElementsAre("unscaled"));
}

TEST_F(TweenTest, ANodeMayBeDestroyedFromItsOwnTweenAndTheOthersEndSilently) {
  // The slide ends on the sixth frame and destroys the node while the fade still has most of its
  // second to run. The fade then ends without its OnKill, and the task waiting on it ends too.
  Slide(10, 0.1f).OnComplete(node, [this] { node->DestroyNow(); });
  const Tween fade = Tween::Fade(node, 0, 1).OnKill(Note("kill"));
  const TaskHandle waiting = scene.StartTask([fade]() -> Task { co_await fade; });
  Step(10);
  EXPECT_FALSE(node);
  EXPECT_FALSE(waiting.IsRunning());
  EXPECT_TRUE(log.empty());
}

TEST_F(TweenTest, AThrowingCallbackIsReportedAndStopsNoOtherTween) {
  Tween::Number(0, 1, 1, [](float) { throw std::runtime_error("broken"); });
  Slide(10, 0.1f);
  Step(10);
  // Ten frames give a single fault, so the tween is not called again after its callback has
  // thrown.
  EXPECT_EQ(TakeFaults().size(), 1u);
  EXPECT_EQ(node->Position().x, 10);
}

}  // namespace
}  // namespace VL
