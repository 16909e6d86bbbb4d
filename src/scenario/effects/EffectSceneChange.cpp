/*
 * Slides a caption in while it fades up, holds it, and slides it back out the same way. Exec takes
 * the text from the row's message and runs Show, which measures both slides from the resting x
 * that Bind noted.
 */
#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "scenario/effects/EffectBase.h"
#include "ui/text/TagParser.h"

namespace VL {
namespace {

constexpr float SLIDE_DISTANCE = 400;
constexpr float SLIDE_SECONDS = 1;
constexpr float SHOWN_SECONDS = 4;

/// A caption that names a new time or place, while the scene goes on.
class EffectSceneChange : public EffectBase {
 public:
  EffectSceneChange() : EffectBase(Phase::Fastest, {EEffect::SCENE_CHANGE}) {}

  void Bind(Binder& children) override {
    children(_sceneChange, "SceneChange")(_text, "Text");
    _restX = _sceneChange->Position().x;
  }

  void Exec(EEffect, const std::string&, const ScenarioTalkData& talkData) override {
    // A caption still on show is cut off first, so that its task and tweens do not pull against
    // the new ones.
    Stop();
    _text->SetText(UnescapeLineBreaks(talkData.message));
    _sceneChange->SetActive(true);
    Run(Show());
  }

  void Stop() override {
    EffectBase::Stop();
    Tween::Kill(_sceneChange);
    _sceneChange->SetActive(false);
  }

 private:
  Task Show() {
    _sceneChange->SetAlpha(0);
    _sceneChange->SetX(_restX - SLIDE_DISTANCE);
    co_await NextFrame();
    Slide(_restX, 1);
    // The wait begins together with the slide, so the caption rests for 3 of these 4 seconds.
    co_await Seconds(SHOWN_SECONDS);
    Slide(_restX - SLIDE_DISTANCE, 0);
    co_await Seconds(SLIDE_SECONDS);
  }

  void Slide(float x, float alpha) {
    Tween::MoveX(_sceneChange, x, SLIDE_SECONDS);
    Tween::Fade(_sceneChange, alpha, SLIDE_SECONDS);
  }

  Ref<Node> _sceneChange;
  Ref<Text> _text;
  float _restX = 0;
};

const RegisterComponent<EffectSceneChange> REGISTRATION("EffectSceneChange");

}  // namespace
}  // namespace VL
