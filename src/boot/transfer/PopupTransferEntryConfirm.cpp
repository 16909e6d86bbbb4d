/*
 * Holds a transfer id and password from Init until the OK button sends both to the server. The
 * reply opens the result popup with the id, while cancel closes this popup without sending.
 */
#include "boot/transfer/PopupTransferEntryConfirm.h"

#include "boot/transfer/PopupTransferEntryResult.h"
#include "engine/Ui.h"
#include "engine/input/Button.h"
#include "net/APIManager.h"

namespace VL {
namespace {

const RegisterComponent<PopupTransferEntryConfirm> REGISTRATION("PopupTransferEntryConfirm");

}  // namespace

void PopupTransferEntryConfirm::Bind(Binder& children) {
  children.Get<Button>("okButton").OnClick(this, &PopupTransferEntryConfirm::SetPassword);
  children.Get<Button>("cancelButton").OnClick(this, [this] { CloseAndDestroy(); });
}

void PopupTransferEntryConfirm::Init(const std::string& migrationID, const std::string& password) {
  PopupBaseSpread::Init("TRANSFER", WINDOW_TYPE::SMALL);
  _migrationID = migrationID;
  _password = password;
}

void PopupTransferEntryConfirm::SetPassword() {
  // This popup may be gone when the reply comes, so the action belongs to the screen.
  APIManager::Inst().SendMigrationSetPasswordApi(_migrationID, _password).Then(GetNode().Parent(), [id = _migrationID] {
    const Ref<PopupTransferEntryResult> result = PopupTransferEntryResult::Create();
    result->Init(id);
    result->CallOpenPopup();
  });
  // Closes without waiting for the reply, which is why the reply's action carries its own copy of
  // the id instead of reading the member.
  CloseAndDestroy();
}

}  // namespace VL
