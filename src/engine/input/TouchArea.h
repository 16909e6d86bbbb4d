#pragma once

#include "engine/input/PointerHandler.h"
#include "engine/scene/Component.h"

namespace VL {

/// `<touch>`, or `component="TouchArea"` on a picture or rig: a box that takes touches and only reports them. Without
/// listeners it is a cover that swallows taps. Without drag listeners it leaves drags to the scroll view around it.
///
///     _area->onDown.Add(this, &Card::BeginHold);
///     _area->onDrag.Add(this, [this](const PointerEvent& event) { ... });
class TouchArea : public Component, public PointerHandler, public DragHandler {
 public:
  using Listeners = Event<const PointerEvent&>;

  Listeners onDown, onUp, onClick, onExit, onBeginDrag, onDrag, onEndDrag;

  TouchArea() { TakeRole(Role::PointerTarget); }

  void RemoveAllListeners();

  void OnPointerDown(const PointerEvent& event) override { onDown(event); }
  void OnPointerUp(const PointerEvent& event) override { onUp(event); }
  void OnPointerClick(const PointerEvent& event) override { onClick(event); }
  void OnPointerExit(const PointerEvent& event) override { onExit(event); }
  bool TakesDrags() const override { return !onBeginDrag.IsEmpty() || !onDrag.IsEmpty() || !onEndDrag.IsEmpty(); }
  void OnBeginDrag(const PointerEvent& event) override { onBeginDrag(event); }
  void OnDrag(const PointerEvent& event) override { onDrag(event); }
  void OnEndDrag(const PointerEvent& event) override { onEndDrag(event); }
};

}  // namespace VL
