/*
 * Slides a row of pages and settles it on a whole one. In endless mode the children themselves are
 * reordered, so the current page is the wrapped sum of `originPageIndex` and `diffPageIndex`, and
 * `Rotate` changes the two in opposite directions to keep that sum. `OnDrag` rotates whenever the
 * content passes an end, and `OnEndDrag` has `PlaceAfterDrag` choose a child for `SetPageIndex` to
 * slide to.
 */
#include "ui/paging/PageScrollRect.h"

#include <cmath>

#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/layout/GridLayout.h"
#include "engine/tween/Tween.h"

namespace VL {
namespace {

const RegisterComponent<PageScrollRect> REGISTRATION("PageScrollRect");

constexpr float TURNING_TRAVEL = 50;
constexpr float SLIDE_DURATION = 0.2f;

}  // namespace

void PageScrollRect::Configure(Attributes& attributes) {
  Pager::Configure(attributes);
  attributes("endless", _isEndress)("fadePages", IsChildAlphaScroll);
}

void PageScrollRect::SetEndressScroll(bool isEndress) {
  LogError(std::string("SetEndressScroll:") + (isEndress ? "True" : "False"));
  _isEndress = isEndress;
}

void PageScrollRect::SetPageIndex(int pageIndex, bool isDelay) {
  const std::vector<Ref<Node>> pages = Pages();
  const int count = static_cast<int>(pages.size());
  if (count == 0) return;
  diffPageIndex = Wrap(pageIndex, count);
  Tween::Kill(this);
  StopMovement();
  if (isDelay) {
    // The scroll position runs from 0 to 1 over the gaps between pages: of 5 children, the one at
    // index 2 lies at 2 / 4 = 0.5.
    const float position = count > 1 ? static_cast<float>(diffPageIndex) / static_cast<float>(count - 1) : 0;
    Tween::Scroll(this, Axis::X, position, SLIDE_DURATION);
  } else {
    Content().SetX(-static_cast<float>(diffPageIndex) * PageWidth());
  }
  if (IsChildAlphaScroll) {
    for (int i = 0; i < count; ++i) pages[i]->SetAlpha(i == diffPageIndex ? 1 : 0);
  }
  NotifyTips();
}

void PageScrollRect::TurnTo(int page) {
  if (GetPageMax() == 0) return;
  while (originPageIndex != 0) Rotate(-1);
  // With the first order restored, places equal page numbers; snapping to the current page lets
  // the slide start from it.
  SetPageIndex(diffPageIndex, false);
  SetPageIndex(page, true);
}

void PageScrollRect::SaveSiblingOrderList() { _siblingOrderList = Content().CopyOfChildren(); }

void PageScrollRect::ResetSiblingOrder() {
  for (const Ref<Node>& child : _siblingOrderList) {
    if (child) child->SetAsLastSibling();
  }
  originPageIndex = 0;
}

// With 4 pages, origin 0 and place 1, a direction of 1 gives origin 1 and place 0, still page 1;
// shifting the content by one width hides the move.
void PageScrollRect::Rotate(int direction) {
  const std::vector<Ref<Node>> pages = Pages();
  direction > 0 ? pages.front()->SetAsLastSibling() : pages.back()->SetAsFirstSibling();
  originPageIndex = Wrap(originPageIndex + direction, GetPageMax());
  diffPageIndex = Wrap(diffPageIndex - direction, GetPageMax());
  Content().SetX(Content().Position().x + static_cast<float>(direction) * PageWidth());
}

void PageScrollRect::OnBeginDrag(const PointerEvent& event) {
  Tween::Kill(this);
  Pager::OnBeginDrag(event);
}

void PageScrollRect::OnDrag(const PointerEvent& event) {
  if (!_isEndress) return Pager::OnDrag(event);
  // Without a positive width the loops below would shift by nothing and never end.
  if (GetPageMax() < 2 || PageWidth() <= 0 || !IsActiveAndEnabled()) return;
  Content().SetX(Content().Position().x + event.delta.x);
  while (Content().Position().x > 0) Rotate(-1);
  while (Content().Position().x < -static_cast<float>(GetPageMax() - 1) * PageWidth()) Rotate(1);
  if (!IsChildAlphaScroll) return;
  if (event.delta.x != 0)
    return FadePagesByDistance(event.delta.x > 0 ? Grid().Padding().right : Grid().Padding().left);
  for (const Ref<Node>& page : Pages()) page->SetAlpha(1);
}

int PageScrollRect::PlaceAfterDrag(const PointerEvent& event) const {
  const float travelled = -Content().Position().x;
  // A turn takes more than 50 units: with a width of 600 and child 1 shown, dragging left by 40
  // gives ceil(590 / 600) = 1, and by 60 gives ceil(610 / 600) = 2.
  const float place = event.position.x < event.pressPosition.x ? std::ceil((travelled - TURNING_TRAVEL) / PageWidth())
                                                               : std::floor((travelled + TURNING_TRAVEL) / PageWidth());
  int page = static_cast<int>(place);
  if (page == diffPageIndex) page += FlickOf(event);
  return _isEndress ? Wrap(page, GetPageMax()) : std::clamp(page, 0, GetPageMax() - 1);
}

void PageScrollRect::OnEndDrag(const PointerEvent& event) {
  Pager::OnEndDrag(event);
  StopMovement();
  if (GetPageMax() > 0 && PageWidth() > 0) SetPageIndex(PlaceAfterDrag(event), true);
  onEndDragCallback();
}

}  // namespace VL
