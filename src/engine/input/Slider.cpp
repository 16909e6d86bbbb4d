/*
 * Maps a finger position along the track to a value, and the value back to anchors for the fill
 * and the handle. Pointer down and drag share one path through OnDrag to SetValue, so a tap moves
 * the handle at once.
 */
#include "engine/input/Slider.h"

#include <cmath>

#include "engine/Ui.h"

namespace VL {
namespace {

const RegisterComponent<Slider> REGISTRATION("Slider");

}  // namespace

void Slider::SetValue(float value) {
  const float before = _value;
  SetValueWithoutNotify(value);
  // Compared after rounding and clamping, so dragging on beyond an end stays silent.
  if (_value != before) onValueChanged(_value);
}

void Slider::SetValueWithoutNotify(float value) {
  // Rounding comes before clamping: with whole numbers and a maximum of 2.5, 2.6 becomes 3 and
  // then 2.5.
  _value = std::max(_min, std::min(_wholeNumbers ? std::nearbyint(value) : value, _max));
  const float share = _max > _min ? (_value - _min) / (_max - _min) : 0;
  _fill->SetAnchors(_fill->AnchorMin(), {share, _fill->AnchorMax().y});
  _handle->SetAnchor({share, 0.5f});
}

void Slider::SetRange(float min, float max) {
  _min = min;
  _max = max;
  // The handle's share depends on the range, so it is placed again even when the value stays the
  // same.
  SetValue(_value);
}

void Slider::Configure(Attributes& attributes) {
  Selectable::Configure(attributes);
  attributes("min", _min)("max", _max)("value", _value)("wholeNumbers", _wholeNumbers);
}

void Slider::Bind(Binder& children) {
  Selectable::Bind(children);
  children(_track, "track")(_fill, "fill")(_handle, "handle");
  SetValueWithoutNotify(_value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) onClick();
}

void Slider::OnDrag(const PointerEvent& event) {
  const Rect track = _track->LocalRect();
  if (!IsInteractable() || track.width <= 0) return;
  SetValue(Lerp(_min, _max, (_track->ToLocal(event.position).x - track.x) / track.width));
}

}  // namespace VL
