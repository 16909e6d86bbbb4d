/*
 * Shows the player's stones before and after the purchase and allows OK only if they cover the
 * price. Nothing is deducted here: OK closes the popup and runs the callback.
 */
#include "expedition/extend/PopupExpeditionExtendParty.h"

#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "player/UserDataManager.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {
const RegisterComponent<PopupExpeditionExtendParty> REGISTRATION("PopupExpeditionExtendParty");
}

void PopupExpeditionExtendParty::Bind(Binder& children) {
  children(_prevText, "stones/before")(_nextText, "stones/after")(_cancelButton, "cancelButton")(_okButton, "okButton");
}

void PopupExpeditionExtendParty::Init(Action<> callback) {
  PopupBaseSpread::Init("EXTEMDED", WINDOW_TYPE::SMALL);
  const auto& status = UserDataManager::Inst()._user_status;
  // A missing status counts as 0 stones, which gives -1500 afterwards and so keeps OK disabled.
  const std::int64_t held = status ? status->GetGem(0) : 0;
  const std::int64_t after = held - _needGem;
  _nextText->SetColor(after < 0 ? ColorUtils::ElementFireColor : ColorUtils::TextMinusColor);
  _prevText->SetText(std::to_string(held));
  _nextText->SetText(std::to_string(after));
  _cancelButton->SetOnClick(this, [this] { CallClosePopup(); });
  // Exactly 1500 stones leave 0 and are enough; 1499 give -1, shown in the other colour with OK
  // off.
  _okButton->SetInteractable(after >= 0);
  _okButton->SetOnClick(this, [this, callback] {
    CallClosePopup();
    callback();
  });
}

}  // namespace VL
