#include "engine/Ui.h"
#include "scenario/effects/EffectOverlay.h"

namespace VL {
namespace {

/// A veil of colour over the characters, under the balloons.
class EffectFilter : public EffectOverlay {
 public:
  EffectFilter() : EffectOverlay(Phase::Fastest, {EEffect::FILTER_FRONT_ON, EEffect::FILTER_FRONT_OFF}) {}

  void Exec(EEffect id, const std::string& param, const ScenarioTalkData&) override {
    if (id == EEffect::FILTER_FRONT_OFF) return Stop();
    Show(param, 0.5f);
  }

  void Clear() override { Stop(); }
};

const RegisterComponent<EffectFilter> REGISTRATION("EffectFilter");

}  // namespace
}  // namespace VL
