/*
 * Flips an on/off state with each click while interactable, and shows the check node to match.
 */
#include "engine/input/Toggle.h"

#include "engine/Ui.h"

namespace VL {
namespace {

const RegisterComponent<Toggle> REGISTRATION("Toggle");

}  // namespace

void Toggle::SetOn(bool isOn) {
  // Setting the present state again does not reach the listeners.
  if (isOn == _isOn) return;
  SetOnWithoutNotify(isOn);
  onValueChanged(isOn);
}

void Toggle::SetOnWithoutNotify(bool isOn) {
  _isOn = isOn;
  _check->SetActive(isOn);
}

void Toggle::Configure(Attributes& attributes) {
  Selectable::Configure(attributes);
  attributes("on", _isOn);
}

void Toggle::Bind(Binder& children) {
  Selectable::Bind(children);
  children(_check, "check");
  // Brings the check in line with the configured state without calling listeners.
  SetOnWithoutNotify(_isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) SetOn(!_isOn);
}

}  // namespace VL
