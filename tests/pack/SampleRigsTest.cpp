/*
 * Loads the character, enemy and battle effect rigs below the install folder and checks that they
 * have the motions, events and bones listed here. LoadAll searches two roots, so a new rig in
 * either is tested without a change to this code, and ExpectMotions then checks one rig against a
 * list of names.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "base/Files.h"
#include "engine/rig/RigData.h"
#include "tests/support/EngineFixture.h"
#include "tools/pack/Job.h"

namespace VL {
namespace {

// Battles wait for these motions and events.
class SampleRigs : public EngineFixture {
 protected:
  std::vector<RigDataPtr> LoadAll(const std::string& folder) {
    UseResources();
    std::vector<RigDataPtr> rigs;
    for (const auto& root : {Files::InstallFolder() / "resources", Files::InstallFolder() / "staging/assets"}) {
      for (const auto& file : Pack::ListFiles(root / folder, ".rig")) {
        // Load takes a name without root and extension, such as Character/x for
        // resources/Character/x.rig. A file that yields no rig is not added.
        if (auto rig = RigData::Load(file.lexically_relative(root).replace_extension().native())) rigs.push_back(rig);
      }
    }
    EXPECT_FALSE(rigs.empty());
    return rigs;
  }

  static void ExpectMotions(const RigData& rig, std::initializer_list<const char*> names, std::string_view event = {}) {
    for (const char* name : names) {
      const RigMotion* motion = rig.FindMotion(name);
      // A failed assertion leaves only this function, so the remaining names are skipped but the
      // caller goes on.
      ASSERT_TRUE(motion) << rig.name << " " << name;
      // A named event must occur exactly once, so a doubled one fails like a missing one. Without
      // a name, the motion may have other events but none with an empty name.
      EXPECT_EQ(std::ranges::count(motion->events, event, &RigEvent::name), event.empty() ? 0 : 1)
          << rig.name << " " << name;
    }
  }
};

TEST_F(SampleRigs, CharactersHaveEveryMotion) {
  for (const auto& rig : LoadAll("Character")) {
    ExpectMotions(*rig, {"WAIT", "WAIT2", "WALK", "DAMAGE", "DEAD", "GUARD"});
    ExpectMotions(*rig, {"ATTACK", "ATTACK2", "ATTACK3", "SKILL_SUPPORT", "SKILL_UNIQUE", "CHANGE"}, "effect");
    EXPECT_TRUE(rig->FindBone("shadow") && rig->FindBone("mark")) << rig->name;
  }
}

TEST_F(SampleRigs, EnemiesHaveEveryMotion) {
  for (const auto& rig : LoadAll("Enemy")) {
    ExpectMotions(*rig, {"WAIT", "DAMAGE", "DEAD"});
    ExpectMotions(*rig, {"ATTACK", "SPECIAL"}, "effect");
    EXPECT_TRUE(rig->FindBone("shadow") && rig->FindBone("mark")) << rig->name;
  }
}

TEST_F(SampleRigs, EffectsHitOnce) {
  for (const auto& rig : LoadAll("Effect/Battle")) ExpectMotions(*rig, {"ANIME", "ANIMEL", "ANIMER"}, "damage");
}

}  // namespace
}  // namespace VL
