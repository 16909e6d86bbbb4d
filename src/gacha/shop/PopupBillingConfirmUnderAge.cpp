/*
 * Asks for consent before a purchase and runs the given action on OK; cancelling just closes the
 * popup. Open is the whole sequence: create, Init, show.
 */
#include "gacha/shop/PopupBillingConfirmUnderAge.h"

#include "base/JP.h"
#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "player/UserDataManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PopupBillingConfirmUnderAge> REGISTRATION("PopupBillingConfirmUnderAge");

constexpr int UNDER_16 = 1;

}  // namespace

void PopupBillingConfirmUnderAge::Open(Action<> okAction) {
  const Ref<PopupBillingConfirmUnderAge> popup = Create();
  popup->Init(std::move(okAction));
  popup->CallOpenPopup();
}

void PopupBillingConfirmUnderAge::Bind(Binder& children) {
  children(_messageText, "message")(_okButton, "okButton")(_cancelButton, "cancelButton");
}

// The wording depends on the bracket in the player's status: 1 gets the text for under 16, and
// anything else, a missing status included, gets the other one.
void PopupBillingConfirmUnderAge::Init(Action<> okAction) {
  const auto status = UserDataManager::Inst()._user_status;
  const bool isUnder16 = status && status->age_type == UNDER_16;
  PopupBaseSpread::Init(isUnder16 ? "UNDER 16" : "UNDER 16 ~ 19", WINDOW_TYPE::SMALL);
  _messageText->SetText(isUnder16 ? JP::BillingConfirmText_Under16 : JP::BillingConfirmText_Under19);
  _okButton->SetOnClick({this, [this, okAction] {
                           // The action is copied into the handler and runs before the popup goes.
                           okAction();
                           CloseAndDestroy();
                         }});
  _cancelButton->SetOnClick({this, [this] { CloseAndDestroy(); }});
}

}  // namespace VL
