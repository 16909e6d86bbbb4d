/*
 * Drives the filter that the overlay effects share. Show sets its colour and first alpha, FadeTo
 * or Pulse then tweens that alpha, and Stop ends the tween and hides it.
 */
#include "scenario/effects/EffectOverlay.h"

#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/tween/Tween.h"

namespace VL {
namespace {

constexpr float FADE_SECONDS = 1;
constexpr float PULSE_SECONDS = 0.1f;

}  // namespace

void EffectOverlay::Bind(Binder& children) { children(_filter, "Filter"); }

void EffectOverlay::Stop() {
  EffectBase::Stop();
  Tween::Kill(_filter);
  _filter->SetActive(false);
}

void EffectOverlay::Show(std::string_view color, float alpha) {
  // A fade still running would go on changing the alpha set here.
  Tween::Kill(_filter);
  _filter->SetSolid(CastColor(color).WithAlpha(alpha));
  _filter->SetActive(true);
}

Task EffectOverlay::FadeTo(float alpha) { co_await Tween::Fade(_filter, alpha, FADE_SECONDS).SetEase(Ease::Linear); }

Task EffectOverlay::Pulse() {
  for (const float alpha : {1.0f, 0.0f}) {
    Tween::Fade(_filter, alpha, PULSE_SECONDS);
    co_await Seconds(PULSE_SECONDS);
  }
}

}  // namespace VL
