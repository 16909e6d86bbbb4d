/*
 * Pulses a coloured overlay while the scene goes on, since Exec does not set _isNext to false
 * here.
 */
#include "engine/Ui.h"
#include "scenario/effects/EffectOverlay.h"

namespace VL {
namespace {

/// Flashes until it is switched off.
class EffectBlink : public EffectOverlay {
 public:
  EffectBlink() : EffectOverlay(Phase::Fastest, {EEffect::BLINK_ON, EEffect::BLINK_OFF}) {}

  void Exec(EEffect id, const std::string& param, const ScenarioTalkData&) override {
    if (id == EEffect::BLINK_OFF) return Stop();
    Show(param, 0);
    Run(Blink());
  }

  void Clear() override { Stop(); }

 private:
  // The loop has no end of its own, so the task lasts until Stop or another Run.
  Task Blink() {
    while (true) co_await Pulse();
  }
};

const RegisterComponent<EffectBlink> REGISTRATION("EffectBlink");

}  // namespace
}  // namespace VL
