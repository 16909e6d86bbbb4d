/*
 * Edits two texts and sends them to the server in one request. Each field reports an edit, upon
 * which UpdateOkButton decides whether saving is allowed; Save then puts the reply's status into
 * the shared record, tells the opener and closes.
 */
#include "home/profile/PopupProfileUserNameSetting.h"

#include "base/Strings.h"
#include "engine/Ui.h"
#include "home/profile/PartsProfileField.h"
#include "net/APIManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {
const RegisterComponent<PopupProfileUserNameSetting> REGISTRATION("PopupProfileUserNameSetting");
}  // namespace

void PopupProfileUserNameSetting::Bind(Binder& children) {
  children(_userNameBase, "userName")(_messageBase, "message")(_okButton, "okButton");
  _userNameBase->edited.Add(this, &PopupProfileUserNameSetting::UpdateOkButton);
  _messageBase->edited.Add(this, &PopupProfileUserNameSetting::UpdateOkButton);
  _okButton->OnClick(this, &PopupProfileUserNameSetting::Save);
  children.Get<EffectButton>("noButton").OnClick(this, [this] { CloseAndDestroy(); });
}

void PopupProfileUserNameSetting::Init(ProfileRecord profile, Action<> updateAction) {
  PopupBaseSpread::Init("USER NAME SETTINGS", WINDOW_TYPE::MEDIUM);
  _profile = std::move(profile);
  _updateAction = std::move(updateAction);
  _userNameBase->Init(_profile->user_status.name, MAX_NAME_LENGTH, false);
  _messageBase->Init(_profile->user_status.comment, MAX_MESSAGE_LENGTH, true);
  // Filling the fields does not raise edited, so the button's first state must be set here, after
  // both have their values.
  UpdateOkButton();
}

void PopupProfileUserNameSetting::UpdateOkButton() {
  // The servers refuse a name of nothing but spaces.
  _okButton->SetInteractable(!Strings::IsBlank(_userNameBase->Value()) && !_messageBase->Value().empty());
}

void PopupProfileUserNameSetting::Save() {
  APIManager::Inst()
      .SendUserEditApi({.name = _userNameBase->Value(), .comment = _messageBase->Value()})
      .Then(this, [this](const Json& reply) {
        TakeEditedStatus(*_profile, reply);
        _updateAction();
        CloseAndDestroy();
      });
}

}  // namespace VL
