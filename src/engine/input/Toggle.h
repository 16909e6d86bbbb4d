#pragma once

#include "engine/input/Selectable.h"

namespace VL {

/// `<toggle on="true" label="..."/>`: a check box. Its child `check` shows while it is on.
class Toggle : public Selectable {
 public:
  Event<bool> onValueChanged;

  bool IsOn() const { return _isOn; }
  /// Tells the listeners if that is a change.
  void SetOn(bool isOn);
  void SetOnWithoutNotify(bool isOn);

  void Configure(Attributes& attributes) override;
  void Bind(Binder& children) override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  Ref<Node> _check;
  bool _isOn = false;
};

}  // namespace VL
