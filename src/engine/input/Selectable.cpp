/*
 * Works out one colour from whether the control is interactable, held and under the finger, and
 * tints the target picture with it. Pointer calls and setters change that state and then call
 * ShowState, which fades from the tint now showing to the new colour. ShowTint keeps `_tint` in
 * step with the picture.
 */
#include "engine/input/Selectable.h"

#include "engine/Ui.h"
#include "engine/draw/Graphic.h"

namespace VL {

void Selectable::SetInteractable(bool interactable) {
  if (std::exchange(_interactable, interactable) != interactable) ShowState();
}

void Selectable::SetColors(const ColorStates& colors) {
  _colors = colors;
  ShowState();
}

void Selectable::SetTargetGraphic(const Ref<Graphic>& graphic) {
  if (_targetGraphic == graphic) return;
  _tintTween.Kill();
  if (_targetGraphic) _targetGraphic->SetStateTint(Color());
  _targetGraphic = graphic;
  ShowTint(_tint);
}

void Selectable::Configure(Attributes& attributes) {
  attributes("interactable", _interactable)("targetGraphic", _targetGraphicId);
  attributes("normalColor", _colors.normal)("highlightedColor", _colors.highlighted);
  attributes("pressedColor", _colors.pressed)("disabledColor", _colors.disabled);
}

void Selectable::Bind(Binder& children) {
  _targetGraphic =
      _targetGraphicId.empty() ? GetNode().GetComponent<Graphic>() : &children.Get<Graphic>(_targetGraphicId);
}

// A control that was hidden while held never heard of the release.
void Selectable::OnEnable() {
  _isHeld = false;
  _tintTween.Kill();
  // Set without a fade, or a control hidden while pressed would reappear in its pressed colour.
  ShowTint(StateColor());
}

void Selectable::OnPointerDown(const PointerEvent&) {
  _isHeld = _isUnderFinger = true;
  ShowState();
}

void Selectable::OnPointerUp(const PointerEvent&) {
  _isHeld = false;
  ShowState();
}

void Selectable::OnPointerExit(const PointerEvent&) {
  _isUnderFinger = false;
  ShowState();
}

void Selectable::OnPointerEnter(const PointerEvent&) {
  _isUnderFinger = true;
  ShowState();
}

Color Selectable::StateColor() const {
  // Being disabled outranks being held, so a touch does not change the colour then.
  if (!_interactable) return _colors.disabled;
  if (!_isHeld) return _colors.normal;
  return _isUnderFinger ? _colors.pressed : _colors.highlighted;
}

void Selectable::ShowState() {
  // Stopped before the comparison below: a fade still running could otherwise carry the tint away
  // from a colour that is already right.
  _tintTween.Kill();
  if (!IsActiveAndEnabled() || !_targetGraphic || StateColor() == _tint) return;
  const auto blend = [this, from = _tint, to = StateColor()](float share) { ShowTint(Lerp(from, to, share)); };
  _tintTween = Tween::Number(0, 1, _colors.fadeDuration, {this, blend}).SetEase(Ease::Linear).SetUnscaled();
}

void Selectable::ShowTint(Color tint) {
  _tint = tint;
  if (_targetGraphic) _targetGraphic->SetStateTint(tint);
}

}  // namespace VL
