/*
 * Shows a queue of messages in one window, where the front entry is the one on display. A new
 * entry goes to the back, so with A showing, adding B shows A again, and B comes up when `Close`
 * drops A.
 */
#include "app/popup/PopupDialog.h"

#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PopupDialog> REGISTRATION("PopupDialog");

}  // namespace

void PopupDialog::Bind(Binder& children) {
  children(_text, "message")(_okButton, "okButton")(_noButton, "noButton");
  // The handlers look up the front entry at each click, so one binding serves all messages, and a
  // click on an emptied queue does nothing.
  _okButton->OnClick(this, [this] {
    if (!_arPopup.empty()) _arPopup.front().func1();
  });
  _noButton->OnClick(this, [this] {
    if (!_arPopup.empty()) _arPopup.front().func2();
  });
}

void PopupDialog::SetConfirm(std::string message, Action<> ok) {
  Append({DialogType::OK, std::move(message), std::move(ok), {}});
}

void PopupDialog::SetYesNo(std::string message, Action<> ok, Action<> no) {
  Append({DialogType::YESNO, std::move(message), std::move(ok), std::move(no)});
}

void PopupDialog::Append(PopupDialogParam entry) {
  _arPopup.push_back(std::move(entry));
  SetActive(false);
  Refresh();
}

// The queue must not be empty here; both callers see to that.
void PopupDialog::Refresh() {
  const PopupDialogParam& head = _arPopup.front();
  _text->SetText(head.message);
  _noButton->SetActive(head.dlgType == DialogType::YESNO);
  CallOpenPopup();
}

void PopupDialog::Close() {
  if (_arPopup.empty()) return;
  _arPopup.pop_front();
  if (_arPopup.empty()) {
    // The qualified call bypasses the override, which would call `Close` again.
    PopupBaseSpread::CallClosePopup();
  } else {
    Refresh();
  }
}

void PopupDialog::CallClosePopup(Action<> closeCompleteAction, float duration) {
  PopupBaseSpread::CallClosePopup(std::move(closeCompleteAction), duration);
  Close();
}

}  // namespace VL
