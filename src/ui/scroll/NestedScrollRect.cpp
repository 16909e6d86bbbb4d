/*
 * Decides at the start of a drag whether this view or the drag handlers on its ancestors take it.
 * The begin hook makes the choice and keeps it in a flag; the move and end hooks follow that flag,
 * so one drag stays with one receiver.
 */
#include "ui/scroll/NestedScrollRect.h"

#include <cmath>

#include "engine/markup/Registry.h"
#include "ui/scroll/FindInterface.h"

namespace VL {
namespace {

const RegisterComponent<NestedScrollRect> REGISTRATION("NestedScrollRect");

}  // namespace

void NestedScrollRect::PassUp(void (DragHandler::*hook)(const PointerEvent&), const PointerEvent& event) const {
  FindInterface::DoParentEventSystemHandler<DragHandler>(GetNode(), [&](DragHandler& above) { (above.*hook)(event); });
}

void NestedScrollRect::OnInitializePotentialDrag(const PointerEvent& event) {
  // The direction is not known yet, so both sides prepare.
  PassUp(&DragHandler::OnInitializePotentialDrag, event);
  ScrollView::OnInitializePotentialDrag(event);
}

void NestedScrollRect::OnBeginDrag(const PointerEvent& event) {
  const float across = std::abs(event.delta.x);
  const float along = std::abs(event.delta.y);
  // With only Y scrollable, a delta of (9, 4) goes up, while (4, 9) or a tie stays here.
  _routeToParent = (!CanScroll(Axis::X) && across > along) || (!CanScroll(Axis::Y) && across < along);
  _routeToParent ? PassUp(&DragHandler::OnBeginDrag, event) : ScrollView::OnBeginDrag(event);
}

void NestedScrollRect::OnDrag(const PointerEvent& event) {
  _routeToParent ? PassUp(&DragHandler::OnDrag, event) : ScrollView::OnDrag(event);
}

void NestedScrollRect::OnEndDrag(const PointerEvent& event) {
  std::exchange(_routeToParent, false) ? PassUp(&DragHandler::OnEndDrag, event) : ScrollView::OnEndDrag(event);
}

}  // namespace VL
