/*
 * Queues what the window reports and plays it back once a frame as pointer, drag and wheel calls
 * on scene nodes. A press finds the frontmost hit node and, from there upwards, two receivers: the
 * nearest pointer handler and the nearest willing drag handler. They keep the touch until it ends,
 * except that a drag takes it away from a pointer handler on another node. The steps share one
 * event record, which is brought up to date before it is sent.
 */
#include "engine/input/Input.h"

#include <ranges>

#include "engine/core/Guarded.h"
#include "engine/draw/Graphic.h"
#include "engine/scene/Stage.h"

namespace VL {
namespace {

/// A mouse reports its release a little after its last movement, and a flick must survive that.
constexpr int FRAMES_UNTIL_REST = 3;

bool TakesTouch(const Node& node, Vec2 point) {
  const auto* graphic = static_cast<const Graphic*>(node.Playing(Role::Graphic));
  if (!node.Playing(Role::PointerTarget) && !(graphic && graphic->IsTouchable())) return false;
  // A node scaled to zero has no inverse transform, so this is ruled out before the point is
  // converted.
  return node.WorldTransform().Determinant() != 0 &&
         (graphic ? graphic->TouchBox() : node.LocalRect()).Contains(node.ToLocal(point));
}

bool IsWithinShapes(const Node& hit, Vec2 point) {
  for (const Node* node = &hit; node; node = node->Parent()) {
    const auto* shape = node->GetComponent<HitShape>();
    if (shape && !shape->IsRaycastLocationValid(point)) return false;
  }
  return true;
}

template <class Handler>
Handler* AsLive(Component& component) {
  return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler, class Accepts>
Node* NearestWith(Node* node, Accepts accepts) {
  for (; node; node = node->Parent()) {
    for (Component& component : node->Components()) {
      if (auto* handler = AsLive<Handler>(component); handler && accepts(*handler)) return node;
    }
  }
  return nullptr;
}

/// A handler may add, disable or destroy its neighbours.
template <class Handler>
void Send(const Ref<Node>& node, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
  if (!node) return;
  // The list is fixed before the first call; a component that has since been destroyed or disabled
  // is skipped when its turn comes.
  std::vector<Ref<Component>> components;
  for (Component& component : node->Components()) components.emplace_back(component);
  for (const Ref<Component>& component : components) {
    if (auto* handler = component ? AsLive<Handler>(*component) : nullptr) Guarded([&] { (handler->*hook)(event); });
  }
}

}  // namespace

Input::Input(Engine& engine) { engine.On(Phase::Input).Add(this, &Input::Dispatch); }

void Input::Move(Vec2 position) {
  // Only a move at the very back is replaced: press, move, move, release keeps the second move,
  // still between press and release.
  if (!_queue.empty() && _queue.back().kind == Kind::Move) _queue.pop_back();
  _queue.push_back({.kind = Kind::Move, .position = position});
}

Node* Input::NodeAt(Vec2 position) {
  _order.Collect(Stage::Inst().Root());
  for (const PaintOrder::Entry& entry : std::views::reverse(_order.Entries())) {
    if (!entry.blocksTouches || !TakesTouch(*entry.node, position)) continue;
    // A node that is masked or shaped away at this point does not end the search; what lies behind
    // it can still be hit.
    if (_order.IsUnclippedAt(entry, position) && IsWithinShapes(*entry.node, position)) return entry.node;
  }
  return nullptr;
}

Node* Input::PointerHandlerOf(Node* node) {
  return NearestWith<PointerHandler>(node, [](const PointerHandler&) { return true; });
}

void Input::Dispatch() {
  _hasBegun = _hasEnded = false;
  // A movement's delta outlasts two frames of rest and is cleared at the third, before that
  // frame's reports are read.
  if (_isTouching && ++_framesAtRest >= FRAMES_UNTIL_REST) _event.delta = {};
  // The queue is emptied first, so a report that a handler adds waits for the next frame.
  for (const Report& report : std::exchange(_queue, {})) {
    switch (report.kind) {
      case Kind::Press:
        BeginTouch(report.position);
        if (std::exchange(_isPassedOn, false)) {
          // The first receiver hears nothing more of this touch.
          _isTouching = false;
          BeginTouch(report.position);
        }
        break;
      case Kind::Move: MoveTouch(report.position); break;
      case Kind::Release:
        MoveTouch(report.position);
        EndTouch();
        break;
      case Kind::Wheel: TurnWheel(report.position, report.notches); break;
    }
  }
  // Needed in frames without reports too, since the scene can move under a resting finger.
  TrackHover();
}

void Input::BeginTouch(Vec2 position) {
  // A press that follows another without a release still gives the earlier receivers their ending
  // calls.
  EndTouch();
  Node* hit = NodeAt(position);
  _event = {.position = position, .pressPosition = position, .pressed = hit};
  _held = PointerHandlerOf(hit);
  _dragged = NearestWith<DragHandler>(hit, [](const DragHandler& handler) { return handler.TakesDrags(); });
  _isTouching = _hasBegun = _isOverHeld = true;
  Send(_held, &PointerHandler::OnPointerDown, _event);
  Send(_dragged, &DragHandler::OnInitializePotentialDrag, _event);
}

void Input::MoveTouch(Vec2 position) {
  if (!_isTouching || position == _event.position) return;
  _event.delta = position - std::exchange(_event.position, position);
  _framesAtRest = 0;
  // With a press at x = 100, a move to 106 starts nothing; a move to 112 does, and sends both
  // OnBeginDrag and OnDrag.
  if (_dragged && !_event.dragging && (position - _event.pressPosition).Length() >= DRAG_THRESHOLD) BeginDrag();
  if (_event.dragging) Send(_dragged, &DragHandler::OnDrag, _event);
}

void Input::BeginDrag() {
  _event.dragging = true;
  // The way up to the threshold counts too: it tells the drag's direction, and keeps the content under the finger.
  _event.delta = _event.position - _event.pressPosition;
  // Emptying `_held` also means that no click follows. A node that has both roles keeps it, and so
  // is clicked even after a drag.
  if (_held != _dragged) Send(std::exchange(_held, nullptr), &PointerHandler::OnPointerUp, _event);
  Send(_dragged, &DragHandler::OnBeginDrag, _event);
}

void Input::EndTouch() {
  if (!_isTouching) return;
  // The click below depends on where the finger is now, not on the last frame's hover.
  TrackHover();
  _isTouching = false;
  _hasEnded = true;
  // The members are cleared before anything is sent, so handlers already find the touch over.
  const Ref<Node> held = std::exchange(_held, nullptr);
  const Ref<Node> dragged = std::exchange(_dragged, nullptr);
  Send(held, &PointerHandler::OnPointerUp, _event);
  if (_isOverHeld) Send(held, &PointerHandler::OnPointerClick, _event);
  if (_event.dragging) Send(dragged, &DragHandler::OnEndDrag, _event);
}

void Input::TrackHover() {
  if (!_held) return;
  const Node* hit = NodeAt(_event.position);
  const bool isOver = hit && hit->IsUnder(*_held);
  if (std::exchange(_isOverHeld, isOver) == isOver) return;
  Send(_held, isOver ? &PointerHandler::OnPointerEnter : &PointerHandler::OnPointerExit, _event);
}

void Input::TurnWheel(Vec2 position, Vec2 notches) {
  if (_isTouching) return;
  // OnWheel itself serves as the test of the search, so the walk upwards goes on until a handler
  // answers true.
  NearestWith<DragHandler>(NodeAt(position), [notches](DragHandler& handler) { return handler.OnWheel(notches); });
}

}  // namespace VL
