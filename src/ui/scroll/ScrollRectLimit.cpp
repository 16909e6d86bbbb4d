/*
 * Records where the content stands after each drag move and, at the end of the drag, calls at most
 * one callback for an overpull.
 */
#include "ui/scroll/ScrollRectLimit.h"

#include "engine/Ui.h"

namespace VL {
namespace {

const RegisterComponent<ScrollRectLimit> REGISTRATION("ScrollRectLimit");

}  // namespace

void ScrollRectLimit::SetCallback(Action<> overMax, Action<> overMin) {
  _overMax = std::move(overMax);
  _overMin = std::move(overMin);
}

void ScrollRectLimit::OnDrag(const PointerEvent& event) {
  ScrollView::OnDrag(event);
  _anchorPos = Content().Position();
}

void ScrollRectLimit::OnEndDrag(const PointerEvent& event) {
  ScrollView::OnEndDrag(event);
  StopMovement();
  // Content 900 high in a viewport of 600 hides 300, so overMax needs y below -350.
  const float hidden = std::max(0.0f, Content().SizeDelta().y - Viewport().Height());
  if (_anchorPos.y > LoadRange) {
    _overMin();
  } else if (_anchorPos.y + hidden < -LoadRange) {
    _overMax();
  }
}

}  // namespace VL
