#pragma once

#include "app/popup/PopupBaseSpread.h"
#include "home/profile/PlayerProfile.h"

namespace VL {

class PartsProfileField;

/// Edits the player's name and message, which are saved together.
class PopupProfileUserNameSetting : public PopupBaseSpread {
 public:
  static constexpr int MAX_NAME_LENGTH = 10;
  static constexpr int MAX_MESSAGE_LENGTH = 100;

  static Ref<PopupProfileUserNameSetting> Create() { return Popup::Create<PopupProfileUserNameSetting>(); }

  /// `updateAction` runs after a save, when the record holds the new texts.
  void Init(ProfileRecord profile, Action<> updateAction);

 private:
  void Bind(Binder& children) override;
  void UpdateOkButton();
  void Save();

  Ref<PartsProfileField> _userNameBase;
  Ref<PartsProfileField> _messageBase;
  Ref<EffectButton> _okButton;
  ProfileRecord _profile;
  Action<> _updateAction;
};

}  // namespace VL
