/*
 * Its OK button closes the popup and then runs Finish, which calls the callback given to Init and
 * restarts the title for the other account.
 */
#include "boot/transfer/PopupTransferResult.h"

#include "boot/title/TitlePresenter.h"
#include "engine/Ui.h"
#include "engine/input/Button.h"

namespace VL {
namespace {

const RegisterComponent<PopupTransferResult> REGISTRATION("PopupTransferResult");

}  // namespace

void PopupTransferResult::Bind(Binder& children) {
  children.Get<Button>("okButton").OnClick(this, [this] { CloseAndDestroy({this, &PopupTransferResult::Finish}); });
}

void PopupTransferResult::Init(Action<> transferCB) {
  PopupBaseSpread::Init("TRANSFER DATA", WINDOW_TYPE::SMALL);
  _transferCB = std::move(transferCB);
}

void PopupTransferResult::Finish() {
  // Goes before the restart; PopupTransferInput uses it to notify its own caller and destroy
  // itself.
  _transferCB();
  TitlePresenter::RestartAsAnotherPlayer();
}

}  // namespace VL
