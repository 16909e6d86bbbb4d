/*
 * Fills a small OK and cancel window with texts that its caller has already prepared, and hands
 * the button callbacks on without adding any closing of its own.
 */
#include "town/smith/PopupTownConfirmSmall.h"

#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PopupTownConfirmSmall> REGISTRATION("PopupTownConfirmSmall");

}  // namespace

void PopupTownConfirmSmall::Bind(Binder& children) {
  children(_messageText, "message")(_useTitleText, "useTitle")(_oldText, "old")(_nextText, "next");
  children(_okButton, "okButton")(_cancelButton, "cancelButton");
}

void PopupTownConfirmSmall::Init(std::string_view title, std::string_view message, std::string_view useTitle,
                                 std::string_view oldValue, std::string_view nextValue, Action<> okButtonAction,
                                 Action<> cancelButtonAction) {
  PopupBaseSpread::Init(title, WINDOW_TYPE::SMALL);
  _messageText->SetText(message);
  _useTitleText->SetText(useTitle);
  _oldText->SetText(oldValue);
  _nextText->SetText(nextValue);
  _okButton->SetOnClick(std::move(okButtonAction));
  // The row of buttons centres OK by itself once CANCEL is gone.
  _cancelButton->SetActive(bool(cancelButtonAction));
  // The move empties the caller's argument into the button, so the test that decides whether the
  // button shows has to come before it.
  if (cancelButtonAction) _cancelButton->SetOnClick(std::move(cancelButtonAction));
}

}  // namespace VL
