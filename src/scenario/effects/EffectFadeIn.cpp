#include "engine/Ui.h"
#include "scenario/effects/EffectOverlay.h"

namespace VL {
namespace {

/// The scene emerges from a colour. It shares its cover with `EffectFadeOut`, and so lifts what that has left.
class EffectFadeIn : public EffectOverlay {
 public:
  EffectFadeIn() : EffectOverlay(Phase::FadeIn, {EEffect::FADEIN}) {}

  void Exec(EEffect, const std::string& param, const ScenarioTalkData&) override {
    _isNext = false;
    Show(param, 1);
    Run(FadeTo(0));
  }
};

const RegisterComponent<EffectFadeIn> REGISTRATION("EffectFadeIn");

}  // namespace
}  // namespace VL
