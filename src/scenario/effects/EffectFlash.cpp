#include "engine/Ui.h"
#include "scenario/effects/EffectOverlay.h"

namespace VL {
namespace {

/// One flash, which the scene waits for.
class EffectFlash : public EffectOverlay {
 public:
  EffectFlash() : EffectOverlay(Phase::Fastest, {EEffect::FLASH_SOLO}) {}

  void Exec(EEffect, const std::string& param, const ScenarioTalkData&) override {
    _isNext = false;
    Show(param, 0);
    Run(Pulse());
  }
};

const RegisterComponent<EffectFlash> REGISTRATION("EffectFlash");

}  // namespace
}  // namespace VL
