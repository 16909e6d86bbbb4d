/*
 * Scrolls by moving the content between two limits per axis, which RangeOf works out afresh from
 * the current sizes, pivot and anchor. During a drag, OnDrag places the content and LateUpdate
 * only measures its speed; at other times LateUpdate has Coast glide it or spring it back. Either
 * way LateUpdate then refreshes the bar and tells listeners of a change. Bind has to come first,
 * as it finds the viewport and the content.
 */
#include "engine/input/ScrollView.h"

#include <cmath>
#include <stdexcept>

#include "engine/Ui.h"
#include "engine/layout/Layout.h"

namespace VL {
namespace {

const RegisterComponent<ScrollView> REGISTRATION("ScrollView");

constexpr Axis AXES[] = {Axis::X, Axis::Y};
/// The share of a glide's speed that is left after one frame.
constexpr float GLIDE_RETENTION = 0.967f;
/// How much of the finger's speed in this frame goes into the speed that a release would glide with.
constexpr float SPEED_TRACKING = 0.3f;
constexpr float SPRING_RATE = 20;
constexpr float RESTING_SPEED = 8;
constexpr float RESTING_DISTANCE = 0.1f;
constexpr float WHEEL_STEP = 90;
constexpr float MIN_BAR_SHARE = 0.08f;

/// Pulling past an end moves the content less and less, and never out of the view.
float Resisted(float overshoot, float viewLength) {
  const float pull = std::abs(overshoot) / 2;
  // In a view of 400, pulling 200 too far gives 400 * 100 / 500 = 80. The test for zero avoids 0 /
  // 0 when the view has no length.
  return overshoot == 0 ? 0 : std::copysign(viewLength * pull / (viewLength + pull), overshoot);
}

}  // namespace

ScrollView::Range ScrollView::RangeOf(Axis axis) const {
  const Rect view = _viewport->LocalRect();
  const float length = _content->Size()[axis] * std::abs(_content->Scale()[axis]);
  // Content that is shorter than the view rests where its pivot says.
  const float padded = std::max(length, view.Size()[axis]);
  // The anchor's offset, which turns the limits into values that can be compared with Position().
  const float anchor = _content->LocalPosition()[axis] - _content->Position()[axis];
  const float atStart = view.Min()[axis] + padded * _content->Pivot()[axis] - anchor;
  // With a view from 0 to 100, a content of 300, pivot 0 and no anchor offset, the start is 0 and
  // the end -200: the start is the larger number.
  return {.atStart = atStart, .atEnd = atStart - (padded - view.Size()[axis])};
}

float ScrollView::NormalizedPosition(Axis axis) const {
  const Range range = RangeOf(axis);
  // Content that fits leaves nothing to divide by, and counts as being at the top or the left.
  if (range.Length() <= 0) return axis == Axis::Y ? 1 : 0;
  return (range.atStart - _content->Position()[axis]) / range.Length();
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
  Layout::Rebuild(GetNode());
  const Range range = RangeOf(axis);
  Vec2 place = _content->Position();
  place[axis] = Lerp(range.atStart, range.atEnd, position);
  _content->SetPosition(place);
  _velocity[axis] = 0;
}

void ScrollView::Configure(Attributes& attributes) {
  attributes("axis", _axes, {{"vertical", {0, 1}}, {"horizontal", {1, 0}}, {"both", {1, 1}}});
  attributes("movement", _movement,
             {{"elastic", Movement::Elastic}, {"clamped", Movement::Clamped}, {"free", Movement::Free}});
  attributes("inertia", _hasInertia);
}

void ScrollView::Bind(Binder& children) {
  children(_viewport, "viewport");
  if (_viewport->ChildCount() == 0) throw std::runtime_error(GetNode().Path() + ": a scroll view needs a content");
  _content = _viewport->Child(0);
  // Not one further down, which belongs to a nested view.
  for (Node& child : GetNode().Children()) {
    if (child.Name() == "scrollBar") _bar = child;
  }
}

void ScrollView::LateUpdate() {
  Layout::Settle(GetNode());
  Vec2 position = _content->Position();
  if (_isDragging) {
    // Each frame closes 30% of the gap to the finger's speed: at a steady 600, starting from 0,
    // this gives 180, 306, then 394.
    _velocity = _hasInertia ? Lerp(_velocity, (position - _lastPosition) / Engine::STEP, SPEED_TRACKING) : Vec2();
  } else {
    for (const Axis axis : AXES) {
      if (CanScroll(axis)) position[axis] = Coast(axis, position[axis]);
    }
    _content->SetPosition(position);
  }
  if (_bar) ShowBar();
  // The stored position serves both the next speed measurement and this check, so listeners hear
  // at most once a frame.
  if (std::exchange(_lastPosition, position) == position) return;
  onValueChanged({NormalizedPosition(Axis::X), NormalizedPosition(Axis::Y)});
}

float ScrollView::Coast(Axis axis, float position) {
  float& speed = _velocity[axis];
  const Range range = RangeOf(axis);
  // In free movement the overshoot is thus always zero, and the spring never acts.
  const float rest = _movement == Movement::Free ? position : range.Clamp(position);
  const float overshoot = position - rest;
  if (overshoot == 0) {
    speed = _hasInertia && std::abs(speed) > RESTING_SPEED ? speed * GLIDE_RETENTION : 0;
    position += speed * Engine::STEP;
    // An elastic glide may leave the range here; the next frame sees the overshoot and springs
    // back with the speed that is left.
    return _movement == Movement::Clamped ? range.Clamp(position) : position;
  }
  // The spring only creeps towards its resting place, so the last bit is skipped; otherwise tiny
  // moves would keep calling the listeners.
  if (_movement == Movement::Clamped || std::abs(overshoot) < RESTING_DISTANCE) {
    speed = 0;
    return rest;
  }
  // One step of a critically damped spring.
  const float push = (speed + SPRING_RATE * overshoot) * Engine::STEP;
  const float decay = std::exp(-SPRING_RATE * Engine::STEP);
  speed = (speed - SPRING_RATE * push) * decay;
  // This is the exact solution for one step, so the spring stays stable whatever the length of the
  // step.
  return rest + (overshoot + push) * decay;
}

void ScrollView::ShowBar() {
  const Axis axis = CanScroll(Axis::Y) ? Axis::Y : Axis::X;
  const float hidden = RangeOf(axis).Length();
  _bar->SetActive(hidden >= 1);
  if (!_bar->IsActive()) return;
  const float view = _viewport->Size()[axis];
  // With 400 in view and 600 hidden the bar takes 0.4 of its edge; halfway through it spans 0.3 to
  // 0.7.
  const float share = std::max(view / (view + hidden), MIN_BAR_SHARE);
  // It lies along the right or the bottom edge.
  Vec2 min{1, 0};
  Vec2 max{1, 0};
  // Clamped because an elastic pull takes the normalised position outside 0 to 1.
  min[axis] = Clamp01(NormalizedPosition(axis)) * (1 - share);
  max[axis] = min[axis] + share;
  if (min != _bar->AnchorMin() || max != _bar->AnchorMax()) _bar->SetAnchors(min, max);
}

void ScrollView::OnDisable() {
  _isDragging = false;
  StopMovement();
}

void ScrollView::OnInitializePotentialDrag(const PointerEvent&) { StopMovement(); }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  _isDragging = IsActiveAndEnabled();
  // Input begins a drag with a delta that reaches back to the press, so this is the press point
  // and the content catches up with the finger.
  _dragStartPoint = _viewport->ToLocal(event.position - event.delta);
  _dragStartPosition = _content->Position();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!_isDragging) return;
  // Measured from the drag's start rather than summed from deltas, so a finger that went past an
  // end finds the content in the same place on its way back.
  const Vec2 wanted = _dragStartPosition + _viewport->ToLocal(event.position) - _dragStartPoint;
  Vec2 position = _content->Position();
  for (const Axis axis : AXES) {
    if (!CanScroll(axis)) continue;
    position[axis] = _movement == Movement::Free ? wanted[axis] : RangeOf(axis).Clamp(wanted[axis]);
    if (_movement == Movement::Elastic)
      position[axis] += Resisted(wanted[axis] - position[axis], _viewport->Size()[axis]);
  }
  _content->SetPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  _isDragging = false;
  // The delta is zero once the finger has rested, so letting go after a pause does not glide.
  if (event.delta == Vec2()) StopMovement();
}

bool ScrollView::OnWheel(Vec2 notches) {
  const Axis axis = CanScroll(Axis::Y) && (notches.y != 0 || !CanScroll(Axis::X)) ? Axis::Y : Axis::X;
  const Range range = RangeOf(axis);
  // Refusing lets an outer view have the turn. At an end of the range the turn is still accepted.
  if (!CanScroll(axis) || range.Length() <= 0) return false;
  // Most mice have one wheel, so it also serves a view that only scrolls sideways.
  const float turn = axis == Axis::Y ? notches.y : notches.x - notches.y;
  Vec2 position = _content->Position();
  position[axis] = range.Clamp(position[axis] - turn * WHEEL_STEP);
  _content->SetPosition(position);
  StopMovement();
  return true;
}

}  // namespace VL
