#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/draw/PaintOrder.h"
#include "engine/input/PointerHandler.h"

namespace VL {

/// The one finger (or the mouse), and the routing of what it does to handlers in the scene graph.
class Input : public Service {
 public:
  /// How far a touch moves before it is a drag.
  static constexpr float DRAG_THRESHOLD = 10;

  static Input& Inst() { return Engine::Inst().Use<Input>(); }

  explicit Input(Engine& engine);

  // From the window, in canvas units with y up. They take effect at the start of the next frame.
  void Press(Vec2 position) { _queue.push_back({.kind = Kind::Press, .position = position}); }
  void Move(Vec2 position);
  void Release(Vec2 position) { _queue.push_back({.kind = Kind::Release, .position = position}); }
  void Wheel(Vec2 position, Vec2 notches) { _queue.push_back({Kind::Wheel, position, notches}); }

  /// Hands the touch that is beginning to whatever lies under its first receiver, once that has stepped aside: a cover
  /// that gives way to a touch then does not swallow it. For a handler's `OnPointerDown`.
  void PassOn() { _isPassedOn = true; }

  /// A touch began in this frame, whatever it hit.
  bool IsTouchBegan() const { return _hasBegun; }
  bool IsTouchEnded() const { return _hasEnded; }
  bool IsTouching() const { return _isTouching; }
  Vec2 Position() const { return _event.position; }
  const PointerEvent& Touch() const { return _event; }

  /// The frontmost node that takes a touch at `position`: one with a touchable graphic or with a component in the
  /// pointer target role, not cut off by a mask or a `HitShape`. Alpha does not count.
  Node* NodeAt(Vec2 position);
  /// The nearest node at or above `node` with an enabled `PointerHandler`.
  static Node* PointerHandlerOf(Node* node);

 private:
  enum class Kind { Press, Move, Release, Wheel };
  struct Report {
    Kind kind;
    Vec2 position;
    Vec2 notches;
  };

  void Dispatch();
  void BeginTouch(Vec2 position);
  void MoveTouch(Vec2 position);
  void BeginDrag();
  void EndTouch();
  void TrackHover();
  void TurnWheel(Vec2 position, Vec2 notches);

  std::vector<Report> _queue;
  PaintOrder _order;
  PointerEvent _event;
  Ref<Node> _held;
  Ref<Node> _dragged;
  int _framesAtRest = 0;
  bool _isOverHeld = false;
  bool _isTouching = false;
  bool _hasBegun = false;
  bool _hasEnded = false;
  bool _isPassedOn = false;
};

}  // namespace VL
