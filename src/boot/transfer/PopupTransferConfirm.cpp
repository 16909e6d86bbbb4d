/*
 * Shows four texts about an account and, on the OK button, sends the migration request with the id
 * and password given to Init. The reply opens the result popup and closes this one. The caller's
 * callback is not run here but handed on to the result popup. Cancel closes without sending
 * anything.
 */
#include "boot/transfer/PopupTransferConfirm.h"

#include "boot/transfer/PopupTransferResult.h"
#include "engine/Ui.h"
#include "engine/input/Button.h"
#include "engine/text/Text.h"
#include "net/APIManager.h"

namespace VL {
namespace {

const RegisterComponent<PopupTransferConfirm> REGISTRATION("PopupTransferConfirm");

}  // namespace

void PopupTransferConfirm::Bind(Binder& children) {
  children(_idText, "id/value")(_nameText, "name/value")(_playAtText, "playAt/value")(_loginAtText, "loginAt/value");
  children(_okButton, "okButton");
  children.Get<Button>("cancelButton").OnClick(this, [this] { CloseAndDestroy(); });
}

void PopupTransferConfirm::Init(std::string_view userID, std::string_view userName, std::string_view playAt,
                                std::string_view loginAt, const std::string& migrationID, const std::string& password,
                                Action<> transferCB) {
  PopupBaseSpread::Init("TRANSFER DATA", WINDOW_TYPE::MEDIUM);
  _idText->SetText(userID);
  _nameText->SetText(userName);
  _playAtText->SetText(playAt);
  _loginAtText->SetText(loginAt);
  // The id and password are captured by value, because the references given to Init may be gone
  // when the button is pressed.
  _okButton->SetOnClick(this, [this, migrationID, password, transferCB] {
    APIManager::Inst().SendMigrationDoMigrationApi(migrationID, password).Then(this, [this, transferCB] {
      OnTransferred(transferCB);
    });
  });
}

// Runs when the migration request has been answered. The result popup receives its own copy of the
// callback before this popup closes.
void PopupTransferConfirm::OnTransferred(const Action<>& transferCB) {
  const Ref<PopupTransferResult> result = PopupTransferResult::Create();
  result->Init(transferCB);
  result->CallOpenPopup();
  CloseAndDestroy();
}

}  // namespace VL
