/*
 * Plays the decision sound for a click, unless the slider is disabled, and then lets the base
 * handle it.
 */
#include "ui/EffectSlider.h"

#include "engine/Ui.h"
#include "ui/UiSound.h"

namespace VL {
namespace {
const RegisterComponent<EffectSlider> REGISTRATION("EffectSlider");
}  // namespace

void EffectSlider::OnPointerClick(const PointerEvent& event) {
  if (IsInteractable()) Play(UiSound::DECISION);
  Slider::OnPointerClick(event);
}

}  // namespace VL
