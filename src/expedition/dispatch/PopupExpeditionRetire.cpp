/*
 * Asks for a yes or no: cancel just closes the popup, while OK asks for it to close and then runs
 * the caller's callback, which does the actual work of the return.
 */
#include "expedition/dispatch/PopupExpeditionRetire.h"

#include "engine/Ui.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {
const RegisterComponent<PopupExpeditionRetire> REGISTRATION("PopupExpeditionRetire");
}

void PopupExpeditionRetire::Bind(Binder& children) { children(_cancelButton, "cancelButton")(_okButton, "okButton"); }

void PopupExpeditionRetire::Init(Action<> callback) {
  PopupBaseSpread::Init("RETURN", WINDOW_TYPE::SMALL);
  _cancelButton->SetOnClick(this, [this] { CallClosePopup(); });
  _okButton->SetOnClick(this, [this, callback] {
    CallClosePopup();
    callback();
  });
}

}  // namespace VL
