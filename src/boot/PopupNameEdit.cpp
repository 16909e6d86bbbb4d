/*
 * Lets the player enter a name for the account, a quest party or a guild unit. The three public
 * Init methods differ in texts, length limit, request and what follows success, and share the
 * rest. Entered text goes through OnEntered into the label, from which Submit reads it. Success
 * runs _onAccepted, while a refusal blocks the OK button until something else is entered.
 */
#include "boot/PopupNameEdit.h"

#include "base/JP.h"
#include "base/Strings.h"
#include "engine/Ui.h"
#include "engine/input/Button.h"
#include "engine/text/Text.h"
#include "net/APIManager.h"
#include "player/UserDataManager.h"
#include "ui/input/PartsInput.h"

namespace VL {
namespace {

const RegisterComponent<PopupNameEdit> REGISTRATION("PopupNameEdit");

constexpr int PLAYER_NAME_LIMIT = 10;
constexpr int PARTY_NAME_LIMIT = 15;

}  // namespace

void PopupNameEdit::Bind(Binder& children) {
  children(_name, "name")(_messageText, "message")(_info, "info")(_partsInput, "input");
  children(_okButton, "okButton")(_cancelButton, "cancelButton");
  children.Get<Button>("editButton").OnClick(this, [this] { _partsInput->Open(""); });
  _okButton->OnClick(this, &PopupNameEdit::Submit);
  _cancelButton->OnClick(this, [this] { CloseAndDestroy(); });
}

void PopupNameEdit::InitPlayerName(Action<> callback) {
  // No cancel button: this popup offers no way out without a name.
  Init("PLAYER NAME SETTINGS", JP::PopupEditPlayerNameText, PLAYER_NAME_LIMIT, false);
  _send = [](const std::string& name) -> APIRequest& { return APIManager::Inst().SendUserEditApi({.name = name}); };
  _onAccepted = callback;
}

void PopupNameEdit::InitQuestPartyName(int partyID, std::string_view oldName, Action<std::string> callback) {
  Init("NAME SETTINGS", JP::PopupEditPartyNameText, PARTY_NAME_LIMIT, true);
  // Has to follow Init, which clears it.
  _defaultName = oldName;
  _send = [partyID](const std::string& name) -> APIRequest& {
    return APIManager::Inst().SendQuestPartyEditApi(partyID, name);
  };
  _onAccepted = std::move(callback);
}

void PopupNameEdit::InitGuildUnitName(int unitID, Action<std::string> callback) {
  Init("NAME SETTINGS", JP::PopupEditUnitNameText, PARTY_NAME_LIMIT, true);
  _send = [unitID](const std::string& name) -> APIRequest& {
    return APIManager::Inst().SendGuildBattleUnitEditApi(unitID, name);
  };
  // Renames the local copy of the unit too, so that it matches the server without a new fetch.
  // This variant closes the popup itself; the other two leave that to their callbacks.
  const auto rename = [this, unitID, callback](const std::string& name) {
    for (const auto& unit : UserDataManager::Inst()._user_gvg_unit) {
      if (unit->unit_id == unitID) unit->name = name;
    }
    CloseAndDestroy();
    callback(name);
  };
  _onAccepted = {this, rename};
}

void PopupNameEdit::Init(std::string_view windowName, std::string_view message, int textLimit, bool canCancel) {
  PopupBaseSpread::Init(windowName, WINDOW_TYPE::SMALL);
  _textLimit = textLimit;
  _isCall = false;
  _defaultName.clear();
  _name->SetText("");
  _messageText->SetText(message);
  _cancelButton->SetActive(canCancel);
  _partsInput->Init(textLimit, false, {this, &PopupNameEdit::OnEntered});
  // Nothing has been entered yet, so OK starts disabled and the hint shows the limit.
  UpdateText(false);
}

void PopupNameEdit::OnEntered(const std::string& text) {
  const std::string name = Strings::Replace(text, "\n", "");
  // The servers refuse a name that is nothing but spaces, so it counts as none: an OK would only lead to that refusal.
  const bool isBlank = Strings::IsBlank(name);
  // A blank entry brings the old name back but keeps OK off: for a party called "Team", entering
  // two spaces shows "Team" again with nothing to send.
  _name->SetText(isBlank ? _defaultName : name);
  UpdateText(!isBlank);
}

void PopupNameEdit::UpdateText(bool hasName) {
  _okButton->SetInteractable(hasName);
  ShowInfo(hasName ? "" : fmt::format("最大{}文字まで", _textLimit), Color::BLACK, 26);
}

void PopupNameEdit::ShowInfo(std::string_view text, Color color, float fontSize) {
  _info->SetText(text);
  _info->SetColor(color);
  _info->SetFontSize(fontSize);
}

void PopupNameEdit::Submit() {
  // std::exchange returns the old value, so the first tap passes and further taps stop here while
  // the request runs. Every outcome below has to reset the flag, or OK would stay dead.
  if (std::exchange(_isCall, true)) return;
  const std::string name = _name->GetText();
  const auto allowAnotherTry = [this] { _isCall = false; };
  // Holds its own copy, so the name passed on is the one that was sent, whatever the label shows
  // by then.
  const auto accept = [this, name] {
    _isCall = false;
    _onAccepted(name);
  };
  _send(name)
      .Then(this, accept)
      .OnCode(this, &PopupNameEdit::OnRefused)
      .OnFailure(this, allowAnotherTry)
      .OnDropped(this, allowAnotherTry);
}

void PopupNameEdit::OnRefused() {
  _isCall = false;
  // The same name would be refused again. The next entry goes through UpdateText, which sets the
  // button and the hint's colour and size anew.
  _okButton->SetInteractable(false);
  ShowInfo("使用できない文字が使われています。", Color{1, 0, 0, 1}, 20);
}

}  // namespace VL
