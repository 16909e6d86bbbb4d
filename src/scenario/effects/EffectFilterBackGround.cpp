/*
 * Tints the background image by setting its colour, and ends the tint by setting it back to white.
 */
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "scenario/effects/EffectBase.h"

namespace VL {
namespace {

/// Tints the background alone.
class EffectFilterBackGround : public EffectBase {
 public:
  EffectFilterBackGround() : EffectBase(Phase::Fastest, {EEffect::FILTER_BEHIND_ON, EEffect::FILTER_BEHIND_OFF}) {}

  void Bind(Binder& children) override { children(_bg, "BackGround"); }

  void Exec(EEffect id, const std::string& param, const ScenarioTalkData&) override {
    if (id == EEffect::FILTER_BEHIND_OFF) return Stop();
    // A parameter that names no colour gives white, which is the same as no tint.
    _bg->SetColor(CastColor(param));
  }

  // The base version is not called, as this effect starts no task and never changes _isNext.
  void Stop() override { _bg->SetColor(Color::WHITE); }
  void Clear() override { Stop(); }

 private:
  Ref<Image> _bg;
};

const RegisterComponent<EffectFilterBackGround> REGISTRATION("EffectFilterBackGround");

}  // namespace
}  // namespace VL
