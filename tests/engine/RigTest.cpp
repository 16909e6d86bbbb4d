/*
 * Plays the motions of a small arm step by step and checks where its hand goes, what is reported
 * and what is drawn. The fixture bakes the atlas, loads the data and writes event names and track
 * ends into one list, which shows their order. A step is a sixtieth of a second, so speed 60 plays
 * a one-second motion in one step.
 */
#include <gmock/gmock.h>

#include "engine/rig/Rig.h"
#include "tests/support/EngineFixture.h"
#include "tools/pack/art/Drawing.h"
#include "tools/pack/art/RigAtlas.h"

namespace VL {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// An arm that lies along the x axis from its shoulder at (0, 10), with a hand at its end.
constexpr const char* ARM = R"(<rig viewBox="-50 -50 100 100">
  <bone name="hand" parent="arm" at="20 -10"/>
  <bone name="arm" at="0 -10"><rect y="-12" width="20" height="4"/></bone>
  <bone name="flash" alpha="0" blend="add"><rect x="-40" y="-40" width="80" height="80"/></bone>
  <motion name="SWING SWAT" length="1">
    <key bone="arm" rotate="0:0 1:-90l"/>
    <event time="0.5" name="hit" int="3" float="1.5" text="hard"/>
    <event time="0" name="begin"/>
  </motion>
  <motion name="REACH" length="1"><key bone="hand" x="10"/></motion>
</rig>)";

class Rigs : public EngineFixture {
 protected:
  Rigs() {
    pugi::xml_document document;
    document.load_string(ARM);
    atlas = Pack::BakeRigAtlas(document.document_element());
    rig->SetData(RigData::FromBytes("arm", Pack::ToXml(document), atlas));
    rig->OnEvent().Add(Unowned([this](const RigEvent& event) { heard.push_back(event.name); }));
    rig->OnComplete().Add(Unowned([this](int track) { heard.push_back("end " + std::to_string(track)); }));
  }

  // The markup's y axis points down and these positions count upward: the arm's -10 is 10 here.
  void ExpectHandAt(float x, float y) {
    EXPECT_NEAR(rig->BonePosition("hand")->x, x, 0.01);
    EXPECT_NEAR(rig->BonePosition("hand")->y, y, 0.01);
  }

  std::string atlas;
  Ref<Rig> rig = Build<Rig>("<rig/>");
  std::vector<std::string> heard;
};

TEST_F(Rigs, AMotionMovesChildBonesReportsItsEventsAndHoldsItsLastPose) {
  RigEvent last;
  rig->OnEvent().Add(Unowned([&](const RigEvent& event) { last = event; }));
  rig->Play("SWAT");
  Step(59);
  EXPECT_THAT(heard, ElementsAre("begin", "hit"));
  EXPECT_EQ(std::tie(last.intValue, last.floatValue, last.text), std::tuple(3, 1.5f, "hard"));
  Step(100);
  EXPECT_THAT(heard, ElementsAre("begin", "hit", "end 0"));
  // The hand lies 20 from the shoulder at (0, 10), so a quarter turn puts it at 10 + 20 = 30.
  ExpectHandAt(0, 30);
  EXPECT_FALSE(rig->BonePosition("foot"));
}

TEST_F(Rigs, ALoopReportsEveryCycleAtAnySpeedAndRestsWhileHidden) {
  rig->Play("SWING", true);
  // One step covers 135 / 60 = 2.25 cycles: two whole ones and the begin of a third, whose hit at
  // 2.5 is not reached.
  rig->SetSpeed(135);
  Step();
  rig->SetActive(false);
  Step(10);
  EXPECT_THAT(heard, ElementsAre("begin", "hit", "end 0", "begin", "hit", "end 0", "begin"));
}

// With nothing to play, even a looping request ends once, on the track it was made for.
TEST_F(Rigs, AMissingMotionOrMissingDataStillCompletesOnce) {
  rig->Play("DANCE", true);
  Step(5);
  rig->SetData(nullptr);
  rig->Play("SWING", false, 2);
  Step(5);
  EXPECT_THAT(heard, ElementsAre("end 0", "end 2"));
}

TEST_F(Rigs, TracksAddUpAndANewMotionFadesOverTheOld) {
  rig->Play("SWING");
  rig->Play("REACH", true, 100);
  Step(60);
  ExpectHandAt(0, 40);
  rig->ClearTrack(100);
  rig->SetMixTime(1);
  rig->Play("REACH");
  Step(30);
  // Halfway through the mix the arm is turned by 45 degrees and the hand is 25 along it: 25 *
  // 0.7071 = 17.678 in x, and the shoulder's 10 more in y.
  ExpectHandAt(17.678f, 27.678f);
  Step(31);
  ExpectHandAt(30, 10);
}

TEST_F(Rigs, AListenerThatReplacesTheMotionDoesNotHearTheOldOneEnd) {
  rig->OnEvent().Add(Unowned([&] { rig->Play("REACH"); }));
  rig->Play("SWING");
  // One step spans all of SWING, so its hit and its end were due in the same update that the
  // listener cuts short at begin.
  rig->SetSpeed(60);
  Step();
  EXPECT_THAT(heard, ElementsAre("begin"));
}

TEST_F(Rigs, AListenerMayDropTheDataAndDestroyTheRig) {
  rig->OnEvent().Add(Unowned([&] {
    rig->SetData(nullptr);
    rig->GetNode().DestroyNow();
  }));
  rig->Play("SWING", true);
  rig->SetSpeed(200);
  Step(3);
  EXPECT_FALSE(rig);
  EXPECT_THAT(heard, ElementsAre("begin"));
}

TEST_F(Rigs, BoundsAndMeshHoldOnlyWhatShowsAndAfterimagesAreLimited) {
  rig->SetData(rig->Data(), 2);
  // At scale 2 the arm's rectangle spans 0 to 40 by 16 to 24, and the box reaches 4 further on
  // each side. The flash has alpha 0 and adds nothing.
  EXPECT_EQ(rig->TouchBox(), (Rect{-4, 12, 48, 16}));
  EXPECT_EQ(rig->GetMesh().Vertices().size(), 6u);
  rig->SetAfterimages(Rig::Afterimages{.count = 3});
  Step(60);
  // The arm's 6 vertices and three afterimages of 6 each: 4 * 6 = 24.
  EXPECT_EQ(rig->GetMesh().Vertices().size(), 24u);
  rig->SetAfterimages(std::nullopt);
  EXPECT_EQ(rig->GetMesh().Vertices().size(), 6u);
}

TEST_F(Rigs, BadDataIsReportedWithItsReason) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(<bone name="a" parent="b"/>)", "\"b\" is no bone"},
      {R"(<bone name="a" parent="b"/><bone name="b" parent="a"/>)", "its own ancestor"},
      {R"(<bone name="a" at="1"/>)", "is not 2 numbers"},
      {R"(<bone name="a"/><motion length="1"><key bone="a" x="1:0 0:1"/></motion>)", "in order of time"},
      {R"(<bone name="a"/><motion length="1"><key bone="a" spin="1"/></motion>)", "cannot be keyed"},
      {R"(<motion length="inf"/>)", "is not a number"},
  };
  for (const auto& [content, reason] : cases) {
    EXPECT_FALSE(RigData::FromBytes("bad", std::string("<rig>") + content + "</rig>", atlas));
    // Each case must report exactly one fault, with no others following from it.
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr(reason)));
  }
}

}  // namespace
}  // namespace VL
