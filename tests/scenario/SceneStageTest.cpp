/*
 * Tests single pieces of the scenario screen, each taken out of the screen and run alone: the
 * shake, the scene motion and the panel of options.
 */
#include "engine/Ui.h"
#include "scenario/effects/EffectBase.h"
#include "scenario/view/ScenarioSpecialPanel.h"
#include "tests/support/EngineFixture.h"

namespace VL {
namespace {

class SceneStage : public EngineFixture {
 protected:
  SceneStage() {
    UseResources();
    // The parent is inactive, so the screen as a whole does not start up.
    screen = Instantiate("UIScenario", Build(R"(<node size="750 1334" active="false"/>)"));
  }

  /// Shows one piece of the screen, without the presenter and the managers that it needs.
  template <class T>
  T& Take(std::string_view id) {
    const Ref<Node> node = screen->Find(id);
    // Moving the piece under a fresh, active node lets it run while the rest of the screen stays
    // asleep.
    node->SetParent(Build("<node/>"));
    return *node->GetComponent<T>();
  }

  Ref<Node> screen;
};

TEST_F(SceneStage, AShakeTakesOverFromTheLastAndItsTimer) {
  EffectBase& shake = Take<EffectBase>("BGGroup");
  // Compares the picture's position before and after one frame, so each call also moves time on.
  const auto isShaking = [this, picture = shake.GetNode().Find("BackGround")] {
    const Vec2 before = picture->Position();
    Step();
    return picture->Position() != before;
  };
  shake.Exec(EEffect::SHAKE_X_ON, "SHAKE_SHORT", {});
  shake.Exec(EEffect::SHAKE_Y_ON, "0", {});
  // Long enough for the half second of SHAKE_SHORT to run out. The timer of the first shake must
  // not stop the second, which with a time of 0 goes on until it is switched off.
  Step(60);
  EXPECT_TRUE(isShaking());

  // Switching off the X shake also stops the Y shake that replaced it.
  shake.Exec(EEffect::SHAKE_X_OFF, "0", {});
  EXPECT_FALSE(isShaking());
}

TEST_F(SceneStage, AMotionsNameCannotLeaveItsFolder) {
  EffectBase& motion = Take<EffectBase>("sceneMotion");
  for (const char* name : {"../../Snow", "/etc/Snow"}) motion.Exec(EEffect::SCENE_MOTION_ON, name, {});
  EXPECT_EQ(motion.GetNode().ChildCount(), 0);
}

TEST_F(SceneStage, ThePanelFitsItsOptionsAndOffersThreeAtMost) {
  auto& panel = Take<ScenarioSpecialPanel>("special");
  // Each option adds 136 to the height: 208, then 344. Four options give 480 = 208 + 2 * 136, the
  // height for three.
  for (const auto& [options, height] : {std::pair{1, 208}, {2, 344}, {4, 480}}) {
    panel.SetSelect(std::vector<TagSettings::SelectInfo>(options, {.text = "はい"}), {});
    EXPECT_EQ(panel.GetNode().Height(), height);
  }
}

}  // namespace
}  // namespace VL
