/*
 * Shows the agreement with a tick box that enables or disables the agree button. `Bind` wires the
 * taps, but the text popup behind the credit button exists only after `Init`, so `Init` has to run
 * before the popup is opened.
 */
#include "boot/legal/PopupCredit.h"

#include "boot/legal/PopupCreditText.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PopupCredit> REGISTRATION("PopupCredit");

}  // namespace

void PopupCredit::Bind(Binder& children) {
  children(_agreeButton, "agreeButton")(_checkButton, "checkButton");
  _checkButton->OnClick(this, [this] { SetChecked(!_isCheck); });
  children.Get<Button>("creditButton").OnClick(this, [this] { _popupCreditText->CallOpenPopup(); });
}

void PopupCredit::Init(Action<> agreeCB) {
  PopupBaseSpread::Init("利用規約", WINDOW_TYPE::SMALL);
  // Sets the sprite and disables the agree button, so the player has to tick the box first.
  SetChecked(false);
  _popupCreditText = PopupCreditText::Create();
  _popupCreditText->Init();
  _agreeButton->SetOnClick(std::move(agreeCB));
}

void PopupCredit::SetChecked(bool isCheck) {
  _isCheck = isCheck;
  _checkButton->MainTex()->LoadSprite(isCheck ? "Textures/common/button/check_box_2"
                                              : "Textures/common/button/check_box_1");
  _agreeButton->SetInteractable(isCheck);
}

}  // namespace VL
