#pragma once

#include "engine/input/Selectable.h"

namespace VL {

/// `<slider min="0" max="1" value="0.5" wholeNumbers="false"/>`: a value chosen along the child `track`, in which
/// `fill` stretches up to the value and `handle` sits on it.
class Slider : public Selectable, public DragHandler {
 public:
  Event<float> onValueChanged;
  /// The finger was lifted over the slider, after a tap or a drag.
  Event<> onClick;

  float Value() const { return _value; }
  /// Keeps the value within the range, and tells the listeners if that is a change.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  void SetRange(float min, float max);

  void Configure(Attributes& attributes) override;
  void Bind(Binder& children) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  Ref<Node> _track;
  Ref<Node> _fill;
  Ref<Node> _handle;
  float _min = 0;
  float _max = 1;
  float _value = 0;
  bool _wholeNumbers = false;
};

}  // namespace VL
