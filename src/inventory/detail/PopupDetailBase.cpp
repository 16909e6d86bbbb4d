/*
 * Turns taps on the arrows into calls of a stored action with the neighbouring index, then opens
 * the popup again on the new content.
 */
#include "inventory/detail/PopupDetailBase.h"

#include "engine/Ui.h"
#include "ui/EffectButton.h"

namespace VL {

void PopupDetailBase::Bind(Binder& children) {
  children(_leftArrowButton, "leftArrow")(_rightArrowButton, "rightArrow");
  _leftArrowButton->OnClick(this, [this] { Step(-1); });
  _rightArrowButton->OnClick(this, [this] { Step(1); });
  children.Get<EffectButton>("closeButton").OnClick(this, [this] { CloseAndDestroy(); });
}

void PopupDetailBase::SetArrows(int index, bool isPrev, bool isNext, Action<int> arrowCB) {
  _index = index;
  _arrowCB = std::move(arrowCB);
  _leftArrowButton->SetActive(isPrev);
  _rightArrowButton->SetActive(isNext);
}

void PopupDetailBase::Step(int by) {
  // Refilling replaces the action, and with it the list that it holds.
  const Action<int> refill = _arrowCB;
  // From index 3 this asks for 2 or 4. The range is not checked here, so SetArrows must hide an
  // arrow that has no neighbour.
  refill(_index + by);
  CallOpenPopup({}, 0);
}

}  // namespace VL
