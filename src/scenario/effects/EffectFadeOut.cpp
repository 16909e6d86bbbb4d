#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "scenario/effects/EffectOverlay.h"

namespace VL {
namespace {

/// The scene sinks into a colour, which stays until a fade in.
class EffectFadeOut : public EffectOverlay {
 public:
  EffectFadeOut() : EffectOverlay(Phase::Slowest, {EEffect::FADEOUT}) {}

  void Init() override { EffectOverlay::Stop(); }

  void Exec(EEffect, const std::string& param, const ScenarioTalkData&) override {
    _isNext = false;
    Show(param, 0);
    Run(FadeTo(1));
  }

  void Stop() override {
    EffectBase::Stop();
    _filter->SetAlpha(1);
  }
};

const RegisterComponent<EffectFadeOut> REGISTRATION("EffectFadeOut");

}  // namespace
}  // namespace VL
