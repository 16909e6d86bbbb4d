/*
 * Sets a page's opacity at once or by a tween and passes either change on through `fadeAction`,
 * where a duration of 0 means that it is immediate.
 */
#include "ui/paging/PageImmediateScrollItem.h"

#include "engine/Ui.h"
#include "engine/tween/Tween.h"

namespace VL {
namespace {

const RegisterComponent<PageImmediateScrollItem> REGISTRATION("PageImmediateScrollItem");

}  // namespace

void PageImmediateScrollItem::SetAlpha(float alpha) {
  GetNode().SetAlpha(alpha);
  fadeAction(alpha, 0);
}

void PageImmediateScrollItem::SetFade(float alpha, float duration, Action<> completeCallback) {
  Tween::KillFade(this);
  Tween::Fade(GetNode(), alpha, duration).OnKill(std::move(completeCallback));
  fadeAction(alpha, duration);
}

}  // namespace VL
