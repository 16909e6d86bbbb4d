#pragma once

#include "engine/input/Selectable.h"

namespace VL {

/// A control that is clicked. Listeners are `(this, &Shop::Buy)`, `(this, [this] { ... })` or an `Action<>`.
class Button : public Selectable {
 public:
  void OnClick(Action<> listener) { _onClick.Add(std::move(listener)); }
  template <class Owner, class F>
  void OnClick(const Owner& owner, F function) {
    OnClick(Action<>(owner, std::move(function)));
  }
  /// Makes this the only listener.
  void SetOnClick(Action<> listener);
  template <class Owner, class F>
  void SetOnClick(const Owner& owner, F function) {
    SetOnClick(Action<>(owner, std::move(function)));
  }
  void RemoveAllListeners() { _onClick.Clear(); }
  /// Calls the listeners, interactable or not.
  void Click() const { _onClick(); }

  void OnPointerClick(const PointerEvent& event) override;

 private:
  Event<> _onClick;
};

}  // namespace VL
