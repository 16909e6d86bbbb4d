/*
 * Offers to issue a transfer id, and opens PopupTransferSetting with the id from the server's
 * reply. Init chooses between two forms: the first offer has its own message and a button for
 * putting it off, the other form hides that button.
 */
#include "boot/transfer/PopupTransferSelect.h"

#include "base/DictionaryExtension.h"
#include "base/JP.h"
#include "boot/transfer/PopupTransferSetting.h"
#include "engine/Ui.h"
#include "engine/input/Button.h"
#include "engine/text/Text.h"
#include "net/APIManager.h"

namespace VL {
namespace {

const RegisterComponent<PopupTransferSelect> REGISTRATION("PopupTransferSelect");

}  // namespace

void PopupTransferSelect::Bind(Binder& children) {
  children(_confirmText, "confirmText")(_laterButton, "laterButton");
  children.Get<Button>("issueButton").OnClick(this, &PopupTransferSelect::IssueID);
  children.Get<Button>("closeButton").OnClick(this, [this] { CloseAndDestroy(); });
  _laterButton->OnClick(this, [this] { CloseAndDestroy(); });
}

void PopupTransferSelect::Init(bool isFirst) {
  PopupBaseSpread::Init("TRANSFER", WINDOW_TYPE::MEDIUM);
  _isFirst = isFirst;
  _confirmText->SetText(isFirst ? JP::TRANSFER_FIRST_MESSAGE : JP::TRANSFER_MESSAGE);
  _laterButton->SetActive(isFirst);
}

// The reply's action captures nothing, so it can still open the next popup after this one is
// destroyed.
void PopupTransferSelect::IssueID() {
  // This popup may be gone when the reply comes, so the action belongs to the screen.
  APIManager::Inst().SendMigrationGetIDApi().Then(GetNode().Parent(), [](const Json& reply) {
    const Ref<PopupTransferSetting> setting = PopupTransferSetting::Create();
    setting->Init(SafeLoad<std::string>(reply, "migration_id"));
    setting->CallOpenPopup();
  });
  // Only the first offer closes itself, and it does so without waiting for the reply. In the other
  // form the popup stays until the player closes it.
  if (_isFirst) CloseAndDestroy();
}

}  // namespace VL
