/*
 * Checks the life of a played effect: the motion it picks, the events it reports, and when it
 * removes itself. Play writes rig events and the completion into one log, so their order can be
 * compared too. The references the tests hold turn false once the effect is gone.
 */
#include "ui/PartsEffect.h"

#include <gmock/gmock.h>

#include "assets/AssetManager.h"
#include "base/Constants.h"
#include "engine/rig/Rig.h"
#include "platform/Device.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TempFolder.h"

namespace VL {
namespace {

using testing::ElementsAre;

class PartsEffectTest : public EngineFixture {
 protected:
  PartsEffectTest() {
    UseResources();
    LoadEmptyTables(master);
  }

  Ref<PartsEffect> Play(int effectID) {
    return PartsEffect::Create(effectID, Unowned([this] { log.emplace_back("complete"); }),
                               Unowned([this](const RigEvent& event) { log.push_back(event.name); }));
  }
  static std::string_view MotionOf(const Ref<PartsEffect>& effect) {
    return effect->GetNode().GetComponent<Rig>()->MotionOn();
  }

  TempFolder folder;
  Device device{folder.Path()};
  Constants constants{{.stringKey = std::string(32, 'k'), .stringIv = std::string(32, 'v')}};
  DBManager master;
  AssetManager assets;
  std::vector<std::string> log;
};

TEST_F(PartsEffectTest, FacesByItsScaleReportsOneEventAndGoes) {
  const Ref<PartsEffect> effect = Play(1);
  EXPECT_EQ(MotionOf(effect), "ANIMEL");
  effect->SetParent(scene);
  // The side is not settled at creation: giving the effect its parent switches the motion.
  EXPECT_EQ(MotionOf(effect), "ANIMER");
  StepSeconds(3);
  EXPECT_THAT(log, ElementsAre("damage", "complete"));
  EXPECT_FALSE(effect);
}

TEST_F(PartsEffectTest, ALoopingOneStays) {
  const Ref<PartsEffect> effect = Play(103);
  StepSeconds(5);
  // One entry after five seconds, and the effect is still there: looping does not repeat the
  // report.
  EXPECT_EQ(log.size(), 1u);
  EXPECT_TRUE(effect);
}

TEST_F(PartsEffectTest, WithoutDataTheCallerIsNotLeftWaiting) {
  const Ref<PartsEffect> effect = Play(49999);
  Step(2);
  // An effect without data still sends an event and a completion, so code that waits for either
  // goes on. The missing data is recorded as a fault as well.
  EXPECT_THAT(log, ElementsAre("Dummy", "complete"));
  EXPECT_FALSE(effect);
  EXPECT_FALSE(TakeFaults().empty());
}

TEST(PartsEffectAreaTest, GoesByTheId) {
  // 30 and 49 are the inclusive ends of a range, with 29 and 50 just outside it. Among the large
  // ids 100002 counts and its neighbour 100001 does not.
  for (const int id : {30, 49, 100002}) EXPECT_TRUE(PartsEffect::IsArea(id)) << id;
  for (const int id : {0, 29, 50, 99992, 100001}) EXPECT_FALSE(PartsEffect::IsArea(id)) << id;
}

}  // namespace
}  // namespace VL
