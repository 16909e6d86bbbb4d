/*
 * Turns pages by fading instead of sliding. `SetPageIndex` fades the current page out, and the end
 * of that fade calls `Show`, which moves the content, stores the new index, hides the pages, fades
 * the new one in and tells the dots. Until then `prevPageIndex` is still the old page. A drag
 * changes only the glow of the arrows, and its total decides on release whether to turn.
 */
#include "ui/paging/PageImmediateScrollRect.h"

#include <cmath>

#include "engine/Ui.h"
#include "engine/tween/Tween.h"
#include "ui/UiSound.h"
#include "ui/effects/BlurEdge.h"
#include "ui/paging/FindNearby.h"
#include "ui/paging/PageImmediateScrollItem.h"

namespace VL {
namespace {

const RegisterComponent<PageImmediateScrollRect> REGISTRATION("PageImmediateScrollRect");

constexpr float FADE_DURATION = 0.3f;

PageImmediateScrollItem& ItemOf(const Ref<Node>& page) { return page->GetOrAddComponent<PageImmediateScrollItem>(); }

}  // namespace

void PageImmediateScrollRect::Configure(Attributes& attributes) {
  Pager::Configure(attributes);
  attributes("leftArrow", _leftArrowId)("rightArrow", _rightArrowId);
}

void PageImmediateScrollRect::Bind(Binder& children) {
  Pager::Bind(children);
  if (!_leftArrow) _leftArrow = FindNearby<BlurEdge>(GetNode(), _leftArrowId);
  if (!_rightArrow) _rightArrow = FindNearby<BlurEdge>(GetNode(), _rightArrowId);
}

void PageImmediateScrollRect::SetAlpha() {
  const std::vector<Ref<Node>> pages = Pages();
  for (const Ref<Node>& page : pages) ItemOf(page).SetAlpha(0);
  if (prevPageIndex < std::ssize(pages)) ItemOf(pages[prevPageIndex]).SetFade(1, FADE_DURATION);
}

void PageImmediateScrollRect::SetPageIndex(int pageIndex, bool) {
  const int count = GetPageMax();
  // Anything past an end lands on the opposite one: with 3 pages, 3 gives 0 and -1 gives 2.
  const int page = pageIndex >= count ? 0 : pageIndex < 0 ? count - 1 : pageIndex;
  // The second test also covers an empty pager and a current page that has since been removed.
  if (page == prevPageIndex || prevPageIndex >= count) return;
  ItemOf(Pages()[prevPageIndex]).SetFade(0, FADE_DURATION, {this, [this, page] { Show(page); }});
}

void PageImmediateScrollRect::Rewind() {
  // A turn that is under way would otherwise arrive afterwards.
  for (Node& page : Content().Children()) Tween::KillFade(page);
  // Must follow the kills, since a fade-out cut short still runs its callback and shows the page
  // it was for.
  Show(0);
}

void PageImmediateScrollRect::Show(int page) {
  Content().SetX(-static_cast<float>(page) * PageWidth());
  prevPageIndex = page;
  SetAlpha();
  NotifyTips();
}

void PageImmediateScrollRect::LightArrows(float left, float right) {
  if (_leftArrow) _leftArrow->SetPower(left);
  if (_rightArrow) _rightArrow->SetPower(right);
}

void PageImmediateScrollRect::OnBeginDrag(const PointerEvent& event) {
  _dragAmount = 0;
  Pager::OnBeginDrag(event);
}

void PageImmediateScrollRect::OnDrag(const PointerEvent& event) {
  _dragAmount += event.delta.x;
  // A drag of 50 gives 0.5; full glow marks the point from which a release turns the page.
  const float power = std::min(std::abs(_dragAmount / DecideStrength), 1.0f);
  _dragAmount > 0 ? LightArrows(0, power) : LightArrows(power, 0);
}

void PageImmediateScrollRect::OnEndDrag(const PointerEvent& event) {
  Pager::OnEndDrag(event);
  StopMovement();
  Play(UiSound::PAGE_TURN);
  LightArrows(0, 0);
  if (std::abs(_dragAmount) >= DecideStrength) SetPageIndex(prevPageIndex + (_dragAmount > 0 ? -1 : 1), false);
}

}  // namespace VL
