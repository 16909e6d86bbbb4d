#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace VL {

class Node;

/// The touch, in canvas units with y up.
struct PointerEvent {
  Vec2 position;
  Vec2 pressPosition;
  /// The last movement; zero once the finger has come to rest.
  Vec2 delta;
  bool dragging = false;
  /// The node that the touch began on.
  Ref<Node> pressed;
};

/// A component that derives from this hears of touches on its node and on descendants that have no handler themselves.
/// The touchable pictures under it are what is hit; `TakeRole(Role::PointerTarget)` adds the node's whole box.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  /// The finger was lifted, wherever it is, or a scroll view has taken the touch over (`dragging`).
  virtual void OnPointerUp(const PointerEvent&) {}
  /// After `OnPointerUp`, when the finger was lifted over this handler.
  virtual void OnPointerClick(const PointerEvent&) {}
  /// While held, the finger has slid off or something has covered the handler.
  virtual void OnPointerExit(const PointerEvent&) {}
  /// And has come back.
  virtual void OnPointerEnter(const PointerEvent&) {}
};

/// The nearest of these at or above the touched node gets the touch's drag.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  /// False leaves drags to the handlers further up.
  virtual bool TakesDrags() const { return true; }
  /// A touch has begun that may become a drag.
  virtual void OnInitializePotentialDrag(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  /// `notches.y` is positive away from the player. False passes the turn on to the handlers further up.
  virtual bool OnWheel(Vec2 /*notches*/) { return false; }
};

/// Narrows where a node and its descendants can be touched.
class HitShape {
 public:
  virtual ~HitShape() = default;
  virtual bool IsRaycastLocationValid(Vec2 screenPoint) const = 0;
};

}  // namespace VL
