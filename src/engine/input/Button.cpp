/*
 * Turns a pointer click into a call of the listeners, provided that the control is interactable.
 */
#include "engine/input/Button.h"

#include "engine/markup/Registry.h"

namespace VL {
namespace {

const RegisterComponent<Button> REGISTRATION("Button");

}  // namespace

void Button::SetOnClick(Action<> listener) {
  RemoveAllListeners();
  OnClick(std::move(listener));
}

void Button::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) Click();
}

}  // namespace VL
