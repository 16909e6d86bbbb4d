/*
 * Moves a page number, counted from 1, by two buttons; `turned` then prompts the owner to call
 * `PageOf`, which limits the number through `SetPageCount`.
 */
#include "ui/paging/PageTurner.h"

#include "engine/Ui.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {
const RegisterComponent<PageTurner> REGISTRATION("PageTurner");
}  // namespace

void PageTurner::Bind(Binder& children) {
  children(_prevButton, "prevButton")(_nextButton, "nextButton");
  _prevButton->OnClick(this, [this] { Turn(-1); });
  _nextButton->OnClick(this, [this] { Turn(1); });
}

void PageTurner::SetPageCount(int pageCount) {
  // An empty list still leaves page 1, with both buttons off.
  _currentPage = std::clamp(_currentPage, 1, std::max(1, pageCount));
  _prevButton->SetInteractable(_currentPage > 1);
  _nextButton->SetInteractable(_currentPage < pageCount);
}

void PageTurner::Turn(int by) {
  _currentPage += by;
  turned();
}

}  // namespace VL
