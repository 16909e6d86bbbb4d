/*
 * Asks the player to confirm paying stones for more room, showing stones and limit before and
 * after. It neither sends the purchase nor closes on OK: the caller's action does both, while the
 * cancel button closes the popup directly.
 */
#include "inventory/possession/PopupEquipmentExtendPossession.h"

#include "base/JP.h"
#include "base/Strings.h"
#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "player/UserDataManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PopupEquipmentExtendPossession> REGISTRATION("PopupEquipmentExtendPossession");

// The message puts a "数" of its own after the limit's name.
std::string_view WithoutCountSuffix(std::string_view name) {
  constexpr std::string_view SUFFIX = "数";
  // The size is in bytes, so the whole character goes. A name without the suffix is returned
  // unchanged.
  if (name.ends_with(SUFFIX)) name.remove_suffix(SUFFIX.size());
  return name;
}

}  // namespace

void PopupEquipmentExtendPossession::Bind(Binder& children) {
  children(_messageText, "message")(_useOldValueText, "stones/before")(_useNewValueText, "stones/after");
  children(_getTitleText, "limit/label")(_getOldValueText, "limit/before")(_getNewValueText, "limit/after");
  children(_okButton, "okButton");
  children.Get<EffectButton>("cancelButton").OnClick(this, [this] { CloseAndDestroy(); });
}

void PopupEquipmentExtendPossession::Init(std::string_view title, std::string_view itemName, int oldValue,
                                          Action<> okButtonAction) {
  PopupBaseSpread::Init(title, WINDOW_TYPE::SMALL);
  const std::int64_t stones = UserDataManager::Inst()._user_status->GetGem();
  _messageText->SetText(
      Strings::Format(JP::EquipmentExtendPossessionMessage, JP::Coin_1st, UseStone, WithoutCountSuffix(itemName)));
  _useOldValueText->SetText(std::to_string(stones));
  _useNewValueText->SetText(std::to_string(stones - UseStone));
  _getTitleText->SetText(itemName);
  _getOldValueText->SetText(std::to_string(oldValue));
  // Worked out for display only; the real limit is not touched here.
  _getNewValueText->SetText(std::to_string(oldValue + GetValue));
  // Holding exactly `UseStone` is enough and leaves 0; with fewer, OK is disabled.
  _okButton->SetInteractable(stones >= UseStone);
  _okButton->SetOnClick(std::move(okButtonAction));
}

}  // namespace VL
