/*
 * Shows an issued transfer id and takes a password for it. Each entered password is checked for
 * length to enable or disable the entry button, which opens a confirm popup with both values. The
 * request itself is sent from there.
 */
#include "boot/transfer/PopupTransferSetting.h"

#include "boot/transfer/PartsTransferField.h"
#include "boot/transfer/PopupTransferEntryConfirm.h"
#include "engine/Ui.h"
#include "engine/input/Button.h"
#include "engine/text/Text.h"

namespace VL {
namespace {

const RegisterComponent<PopupTransferSetting> REGISTRATION("PopupTransferSetting");

}  // namespace

void PopupTransferSetting::Bind(Binder& children) {
  children(_idText, "idText")(_password, "password")(_entryButton, "entryButton");
  _entryButton->OnClick(this, &PopupTransferSetting::Confirm);
  children.Get<Button>("backButton").OnClick(this, [this] { CloseAndDestroy(); });
}

void PopupTransferSetting::Init(const std::string& migrationID) {
  PopupBaseFullScreen::Init("ID発行");
  _idText->SetText(migrationID);
  _password->InitPassword({this, [this] { _entryButton->SetInteractable(_password->IsValid()); }});
  // The password field does not run its callback for the initial empty value, so the button has to
  // be disabled here.
  _entryButton->SetInteractable(false);
}

// Reads the id back from its label, so that label must show the id exactly, without added words.
void PopupTransferSetting::Confirm() {
  const Ref<PopupTransferEntryConfirm> confirm = PopupTransferEntryConfirm::Create();
  confirm->Init(_idText->GetText(), _password->Value());
  confirm->CallOpenPopup();
}

}  // namespace VL
