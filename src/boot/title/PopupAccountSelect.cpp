/*
 * Puts a fixed question over two buttons that run the caller's actions; `Init` supplies these, so
 * it must precede opening.
 */
#include "boot/title/PopupAccountSelect.h"

#include "base/JP.h"
#include "engine/Ui.h"
#include "engine/input/Button.h"
#include "engine/text/Text.h"

namespace VL {
namespace {

const RegisterComponent<PopupAccountSelect> REGISTRATION("PopupAccountSelect");

}  // namespace

void PopupAccountSelect::Bind(Binder& children) {
  children(_message, "message")(_deleteButton, "deleteButton")(_restartButton, "restartButton");
}

void PopupAccountSelect::Init(Action<> deleteCB, Action<> restartCB) {
  PopupBaseSpread::Init("ACCOUNT", WINDOW_TYPE::SMALL);
  _message->SetText(JP::ACCOUNT_CHECK_MESSAGE);
  // The title passes starting over as the delete action and keeping the player as the restart
  // action.
  _deleteButton->SetOnClick(std::move(deleteCB));
  _restartButton->SetOnClick(std::move(restartCB));
}

}  // namespace VL
