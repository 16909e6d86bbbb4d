/*
 * Puts up one message with an OK and an optional CANCEL button. `Tell` and `Ask` wrap the actions
 * with `Closing`, so a press also closes and destroys the dialog. `Create` hands back a dialog
 * that is already there, so a second call replaces the text and actions of the first.
 */
#include "app/popup/PopupDialogSmall.h"

#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PopupDialogSmall> REGISTRATION("PopupDialogSmall");

}  // namespace

Ref<PopupDialogSmall> PopupDialogSmall::Tell(std::string_view title, std::string_view message, Action<> onOk) {
  const Ref<PopupDialogSmall> dialog = Create();
  dialog->Init(title, message, dialog->Closing(std::move(onOk)));
  dialog->CallOpenPopup();
  return dialog;
}

Ref<PopupDialogSmall> PopupDialogSmall::Ask(std::string_view title, std::string_view message, Action<> onOk,
                                            Action<> onCancel) {
  const Ref<PopupDialogSmall> dialog = Create();
  // The cancel action is wrapped even if `onCancel` is empty, so it is set, and the CANCEL button
  // shows.
  dialog->Init(title, message, dialog->Closing(std::move(onOk)), dialog->Closing(std::move(onCancel)));
  dialog->CallOpenPopup();
  return dialog;
}

void PopupDialogSmall::Bind(Binder& children) {
  children(_messageText, "message")(_okButton, "okButton")(_cancelButton, "cancelButton");
  // The actions are read at the click, so a later `Init` needs no new binding.
  _okButton->OnClick(this, [this] { _okAction(); });
  _cancelButton->OnClick(this, [this] { _cancelAction(); });
}

void PopupDialogSmall::Init(std::string_view title, std::string_view message, Action<> okButtonAction,
                            Action<> cancelButtonAction) {
  PopupBaseSpread::Init(title, WINDOW_TYPE::SMALL);
  _messageText->SetText(std::string(message));
  _okAction = std::move(okButtonAction);
  _cancelAction = std::move(cancelButtonAction);
  // The buttons stand in a centred row, so OK moves to the middle by itself.
  _cancelButton->SetActive(bool(_cancelAction));
}

// `then` runs when the closing animation has ended.
Action<> PopupDialogSmall::Closing(Action<> then) {
  return {this, [this, then] { CloseAndDestroy(then); }};
}

}  // namespace VL
