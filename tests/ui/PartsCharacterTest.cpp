/*
 * Checks the order in which a battle character reports the hits and ends of its motions, and how
 * effects and fades follow one another. The tests start actions with callbacks that write their
 * names into a shared list, let time pass and compare the list.
 */
#include "ui/PartsCharacter.h"

#include <gtest/gtest.h>

#include "engine/Ui.h"
#include "tests/support/PartsFixture.h"

namespace VL {
namespace {

using Calls = std::vector<std::string>;

class PartsCharacterTest : public PartsFixture {
 protected:
  Action<> Note(std::string call) {
    // The name is captured by copy, because the callback runs long after Note has returned.
    return Unowned([this, call] { calls.push_back(call); });
  }

  Calls calls;
  Ref<PartsCharacter> hero = PartsCharacter::Create(scene, PartsCharacter::SkeletonType::Character, 102);
};

TEST_F(PartsCharacterTest, AnActionHitsEndsAndGivesWayToTheNeutralPose) {
  hero->SetMode("ATTACK", Note("end"), Note("hit"));
  // A new neutral pose does not cut the running attack; it is taken up when the attack ends.
  hero->SetNeutral("GUARD");
  EXPECT_EQ(hero->GetMode(), "ATTACK");
  StepSeconds(3);
  EXPECT_EQ(calls, (Calls{"hit", "end"}));
  EXPECT_EQ(hero->GetMode(), "GUARD");

  hero->SetMode("DAMAGE", Note("hurt"));
  StepSeconds(2);
  // DAMAGE has not reported its end after two seconds: the list still holds only the two calls of
  // the attack.
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(PartsCharacterTest, NobodyWaitsForEverForAMotion) {
  hero->SetMode("ATTACK", Note("cut end"), Note("cut hit"));
  hero->SetMode("NO_SUCH_MOTION", Note("end"), Note("hit"));
  StepSeconds(3);
  // The action that is cut short still reports, its end before its hit. The unknown motion reports
  // its hit and then its end, and the character falls back to WAIT.
  EXPECT_EQ(calls, (Calls{"cut end", "cut hit", "hit", "end"}));
  EXPECT_EQ(hero->GetMode(), "WAIT");
}

TEST_F(PartsCharacterTest, AnActionMayStartTheNextFromItsCompletion) {
  // The completion starts a new action from inside the old one's end, which must not then put the
  // neutral pose over it.
  hero->SetMode("ATTACK", Unowned([this] { hero->SetMode("SKILL_UNIQUE", Note("second")); }));
  StepSeconds(1);
  EXPECT_EQ(hero->GetMode(), "SKILL_UNIQUE");
  StepSeconds(2);
  EXPECT_EQ(calls, Calls{"second"});
}

TEST_F(PartsCharacterTest, EffectsOfOneKindLeaveOneByOne) {
  hero->SetEffect(101, true);
  hero->SetEffect(101, true);
  hero->SetEffect(101, false, Note("first"));
  EXPECT_TRUE(hero->HasEffect(101));
  hero->SetEffect(101, false, Note("second"));
  // Two effects were added, so the third removal finds none and its callback is not called.
  hero->SetEffect(101, false, Note("third"));
  hero->SetEffect(1, true, Note("played"));
  StepSeconds(3);
  EXPECT_EQ(calls, (Calls{"first", "second", "played"}));
  EXPECT_TRUE(hero->GetNode().GetComponentsInChildren<PartsEffect>().empty());
}

TEST_F(PartsCharacterTest, AFadeReplacesTheOneBefore) {
  hero->SetFadeEntry(true, Note("in"), 0.4f);
  StepSeconds(0.2);
  const Vec2 place = hero->GetNode().LocalPosition();
  hero->SetFadeEntry(false, Note("out"), 0.4f);
  StepSeconds(1);
  // The fade that was replaced never reports, so a caller must not wait for its callback.
  EXPECT_EQ(calls, Calls{"out"});
  EXPECT_FALSE(hero->IsActive());
  EXPECT_EQ(hero->GetNode().LocalPosition(), place);
}

}  // namespace
}  // namespace VL
