#pragma once

#include <memory>

#include "app/popup/PopupBaseSpread.h"
#include "guild/GuildTopUtils.h"
#include "net/replies/EventScoutSheet.h"

namespace VL {

/// The profile of the player's scout sheet: the arena times they can play in, how often they log in, their play style
/// and role. It edits a copy of the sheet it is given and hands that back on OK; the sheet goes to the server when it
/// is registered.
class PopupGuildTopUserSearchEdit : public PopupBaseSpread {
 public:
  static Ref<PopupGuildTopUserSearchEdit> Create() { return Popup::Create<PopupGuildTopUserSearchEdit>(); }

  /// `editAction` hears OK with the edited sheet; the caller keeps it and closes the popup.
  void Init(const std::shared_ptr<API::EventScoutSheet>& oldScoutData, Action<const API::EventScoutSheet&> editAction);
  /// Sets the flag of the slot at `entryIndex` (0 to 2) to the negation of `isSelected`; other indexes change nothing.
  static API::EventScoutSheet& SetEntryTime(API::EventScoutSheet& scoutData, bool isSelected, int entryIndex);

 private:
  void Bind(Binder& children) override;

  GuildTopUtils::SelectButtonGroup _entryTime;
  GuildTopUtils::SelectButtonGroup _loginType;
  GuildTopUtils::SelectButtonGroup _style;
  GuildTopUtils::SelectButtonGroup _role;
  Ref<EffectButton> _okButton;
  Ref<EffectButton> _cancelButton;
};

}  // namespace VL
