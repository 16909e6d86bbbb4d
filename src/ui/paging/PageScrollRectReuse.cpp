/*
 * Lets a single view stand for many pages by keeping only a number and a count. A release turns
 * the dragged distance into a number of pages, and `SetPageIndex` stores the result, calls the
 * owner to redraw and updates the dots.
 */
#include "ui/paging/PageScrollRectReuse.h"

#include <cmath>

#include "engine/Ui.h"

namespace VL {
namespace {

const RegisterComponent<PageScrollRectReuse> REGISTRATION("PageScrollRectReuse");

}  // namespace

void PageScrollRectReuse::Init(int index, int max, Action<int> callback) {
  onEndDragCallback = std::move(callback);
  _nowPageIndex = index;
  _maxPageIndex = max;
  NotifyTips();
}

void PageScrollRectReuse::SetPageIndex(int pageIndex, bool) {
  // Undoes the fading of the drag, even when there are no pages to count.
  for (const Ref<Node>& page : Pages()) page->SetAlpha(1);
  if (_maxPageIndex <= 0) return;
  _nowPageIndex = Wrap(pageIndex, _maxPageIndex);
  onEndDragCallback(pageIndex);
  NotifyTips();
}

void PageScrollRectReuse::OnDrag(const PointerEvent& event) {
  if (!IsActiveAndEnabled()) return;
  Content().SetX(Content().Position().x + event.delta.x);
  FadePagesByDistance(0);
}

void PageScrollRectReuse::OnEndDrag(const PointerEvent& event) {
  Pager::OnEndDrag(event);
  StopMovement();
  const float x = Content().Position().x;
  // Rounds to the nearest page: at a width of 600, an x of -350 gives 1, and -250 gives 0.
  int turned = PageWidth() > 0 ? static_cast<int>(std::nearbyint(-x / PageWidth())) : 0;
  if (turned == 0) turned = FlickOf(event);
  // From the side that the finger left, the spring of the scroll view slides the redrawn page in.
  if (turned != 0) Content().SetX(x > 0 ? -PageWidth() : PageWidth());
  const int page = _nowPageIndex + turned;
  SetPageIndex(page >= _maxPageIndex ? 0 : page < 0 ? _maxPageIndex - 1 : page, false);
}

}  // namespace VL
