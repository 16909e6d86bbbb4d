/*
 * Flips the order of a list at the click of a button and tells the listeners of `changed`, who can
 * call `Arrange` again.
 */
#include "home/profile/PartsListOrder.h"

#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {
const RegisterComponent<PartsListOrder> REGISTRATION("PartsListOrder");
}  // namespace

void PartsListOrder::Bind(Binder& children) {
  children(_orderButton, "orderButton")(_orderText, "orderText");
  _orderButton->OnClick(this, &PartsListOrder::Toggle);
}

void PartsListOrder::Toggle() {
  _isNormalOrder = !_isNormalOrder;
  _orderText->SetText(_isNormalOrder ? "最初から" : "最後から");
  _orderButton->SetLabel(_isNormalOrder ? "▼" : "▲");
  // Comes last, so that a listener calling `Arrange` already gets the new order.
  changed();
}

}  // namespace VL
