/*
 * Sets the background to a new offset on each frame until an off code, the timer or Clear leads to
 * Stop. Exec runs the endless Shake task, and sets the timer only if the param gives a time above
 * zero.
 */
#include "engine/Ui.h"
#include "engine/tween/Tween.h"
#include "scenario/effects/EffectBase.h"

namespace VL {
namespace {

constexpr float BIG_SHAKE[] = {0, 12, 15, 18, 20, 12, 0, -12, -15, -18, -20, -12};
constexpr float SMALL_SHAKE[] = {5, -5};

/// Shakes the background, for a time or until it is switched off. A new shake takes over from a running one.
class EffectShake : public EffectBase {
 public:
  EffectShake()
      : EffectBase(Phase::Fastest,
                   {EEffect::SHAKE_X_ON, EEffect::SHAKE_X_OFF, EEffect::SHAKE_Y_ON, EEffect::SHAKE_Y_OFF}) {}

  void Bind(Binder& children) override {
    children(_bg, "BackGround");
    // Offsets are added to this position and not to the current one, so they cannot build up into
    // a drift.
    _defaultPos = _bg->Position();
  }

  void Exec(EEffect id, const std::string& param, const ScenarioTalkData&) override {
    Stop();
    if (id == EEffect::SHAKE_X_OFF || id == EEffect::SHAKE_Y_OFF) return;
    Run(Shake(id == EEffect::SHAKE_X_ON));
    if (const float seconds = GetEffectTime(param); seconds > 0)
      _timer = Tween::DelayedCall(seconds, {this, &EffectShake::Stop});
  }

  void Stop() override {
    EffectBase::Stop();
    // A timer left from the last shake would cut the next one short.
    _timer.Kill();
  }

  void Clear() override { Stop(); }

 private:
  Task Shake(bool isSideways) {
    for (size_t frame = 0;; ++frame) {
      // Each table repeats at its own length: at frame 13 big is 12 and small is -5.
      const float big = BIG_SHAKE[frame % std::size(BIG_SHAKE)], small = SMALL_SHAKE[frame % std::size(SMALL_SHAKE)];
      _bg->SetPosition(_defaultPos + (isSideways ? Vec2{big, small} : Vec2{small, big}));
      co_await NextFrame();
    }
  }

  Ref<Node> _bg;
  Vec2 _defaultPos;
  Tween _timer;
};

const RegisterComponent<EffectShake> REGISTRATION("EffectShake");

}  // namespace
}  // namespace VL
