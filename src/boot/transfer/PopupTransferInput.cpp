/*
 * Collects a transfer id and password and asks the server which account they belong to. The OK
 * button is enabled only while both fields are valid. The reply opens the confirm popup with the
 * account's details and a finishing action, which that popup passes on to the result popup; it
 * comes back here when the player presses OK there.
 */
#include "boot/transfer/PopupTransferInput.h"

#include "base/DictionaryExtension.h"
#include "boot/transfer/PartsTransferField.h"
#include "boot/transfer/PopupTransferConfirm.h"
#include "engine/Ui.h"
#include "engine/input/Button.h"
#include "net/APIManager.h"

namespace VL {
namespace {

const RegisterComponent<PopupTransferInput> REGISTRATION("PopupTransferInput");

std::string TimeText(const Json& user, std::string_view key) {
  return GetDateTime(user, key).ToString("yyyy/MM/dd HH:mm:ss");
}

}  // namespace

void PopupTransferInput::Bind(Binder& children) {
  children(_migrationID, "migrationId")(_password, "password")(_okButton, "okButton");
  _okButton->OnClick(this, &PopupTransferInput::LookUpAccount);
  children.Get<Button>("backButton").OnClick(this, [this] { CloseAndDestroy(); });
}

void PopupTransferInput::Init(Action<> transferCB) {
  PopupBaseFullScreen::Init("ID入力");
  _transferCB = std::move(transferCB);
  _migrationID->InitID({this, &PopupTransferInput::UpdateButton});
  _password->InitPassword({this, &PopupTransferInput::UpdateButton});
  // The fields do not report their initial empty values, so this call is what disables the button
  // at the start.
  UpdateButton();
}

void PopupTransferInput::UpdateButton() { _okButton->SetInteractable(_migrationID->IsValid() && _password->IsValid()); }

void PopupTransferInput::LookUpAccount() {
  APIManager::Inst()
      .SendMigrationConfirmationApi(_migrationID->Value(), _password->Value())
      .Then(this, &PopupTransferInput::OnAccountFound);
}

void PopupTransferInput::OnAccountFound(const Json& reply) {
  const JsonMap user = SafeLoad<JsonMap>(reply, "target_user");
  // A reply without an account stops here, before the confirm popup is created.
  if (!user) throw ReadError("the reply names no account");
  // The caller's callback goes first, because it is a member of this popup, which DestroyNode
  // removes.
  const auto finish = [this] {
    _transferCB();
    DestroyNode();
  };
  const Ref<PopupTransferConfirm> confirm = PopupTransferConfirm::Create();
  confirm->Init(std::to_string(SafeLoad<std::int64_t>(*user, "id")), SafeLoad<std::string>(*user, "name"),
                TimeText(*user, "created_at"), TimeText(*user, "last_login"), _migrationID->Value(), _password->Value(),
                {this, finish});
  confirm->CallOpenPopup();
}

}  // namespace VL
