/*
 * Gives the horizontal pagers their common measures: which children count as pages, how wide a
 * step is, how visible a page is and whether a release was a flick.
 */
#include "ui/paging/Pager.h"

#include <cmath>

#include "engine/layout/GridLayout.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Node.h"

namespace VL {
namespace {

constexpr float FLICK_MOVEMENT = 5;

}  // namespace

void Pager::SetTipsCallback(Action<int, int> callback) {
  _tipsCallback = std::move(callback);
  NotifyTips();
}

std::vector<Ref<Node>> Pager::Pages() const {
  std::vector<Ref<Node>> pages = Content().CopyOfChildren();
  std::erase_if(pages, [](const Ref<Node>& page) { return !page->IsActive() || page->IsDoomed(); });
  return pages;
}

const GridLayout& Pager::Grid() const { return *Ref<GridLayout>(Content().GetComponent<GridLayout>()); }

float Pager::PageWidth() const { return Grid().CellSize().x + Grid().Spacing().x; }

void Pager::FadePagesByDistance(float restX) {
  Layout::Rebuild(Content());
  for (const Ref<Node>& page : Pages()) {
    const float left = page->Width() - std::abs(Content().Position().x + page->OffsetMin().x - restX);
    // Fades to nothing at half a width: for 600, a distance of 150 leaves 450 and gives 2 - 600 /
    // 450 = 0.67, while 300 gives 0.
    page->SetAlpha(left > 0 ? Clamp01(2 - page->Width() / left) : 0);
  }
}

int Pager::FlickOf(const PointerEvent& event) {
  if (std::abs(event.delta.x) < FLICK_MOVEMENT) return 0;
  return event.delta.x < 0 ? 1 : -1;
}

}  // namespace VL
