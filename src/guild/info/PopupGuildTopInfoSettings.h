#pragma once

#include "app/popup/PopupBaseSpread.h"
#include "guild/GuildTopUtils.h"

namespace VL {

/// The guild's recruiting conditions: mood, expected experience, the line it recruits for, and automatic approval.
class PopupGuildTopInfoSettings : public PopupBaseSpread {
 public:
  static Ref<PopupGuildTopInfoSettings> Create() { return Popup::Create<PopupGuildTopInfoSettings>(); }

  /// `updateAction` redraws the conditions once the server has them.
  void Init(Action<> updateAction);

  int selectMood = 0;
  int selectExperience = 0;
  int selectRole = 0;
  int selectAutoJoin = 0;

 private:
  void Bind(Binder& children) override;

  GuildTopUtils::SelectButtonGroup _style;
  GuildTopUtils::SelectButtonGroup _experience;
  GuildTopUtils::SelectButtonGroup _role;
  GuildTopUtils::SelectButtonGroup _autoJoin;
  Ref<EffectButton> _okButton;
  Ref<EffectButton> _cancelButton;
};

}  // namespace VL
