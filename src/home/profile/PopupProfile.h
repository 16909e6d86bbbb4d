#pragma once

#include "app/popup/PopupBaseFullScreen.h"
#include "home/profile/PlayerProfile.h"

namespace VL {

class EffectButton;
class Image;
class Text;

/// The profile of the player, who can edit it, or of somebody else, whom the player can follow.
class PopupProfile : public PopupBaseFullScreen {
 public:
  static Ref<PopupProfile> Create() { return Popup::Create<PopupProfile>(false); }
  /// Fetches a profile and opens it over whatever is open. `onEnd` runs when the player leaves it.
  static void Open(int userID, Action<> onEnd = {});

  /// A `userID` below 1 is the player's own. Leaving destroys the popup, and then `onEnd` runs.
  void Init(int userID, API::EventUserTop eventUserTop, Action<> onEnd);
  /// Fetches the same profile anew and shows the popup again; then runs `reopened`.
  void Reopen(Action<> reopened = {});

 private:
  void Bind(Binder& children) override;
  bool IsAdminUser() const;

  void UpdateView();
  void ShowTitle();
  void ShowFavorite();
  void ShowGuild();

  void CopyID();
  void EditNameAndMessage();
  void ChangeFavorite();
  void OpenTitles();
  void OpenFollowList();
  void ToggleFollow();
  void VisitGuild();
  void CloseTheWayHere();
  void ProfileEnd();

  Ref<Text> _idText;
  Ref<Text> _playerName;
  Ref<Node> _titleLine;
  Ref<Image> _titleIcon;
  Ref<Text> _titleText;
  Ref<Image> _characterImage;
  Ref<EffectButton> _guildButton;
  Ref<Text> _guildNameText;
  Ref<Image> _guildRankIcon;
  Ref<Text> _totalAttackValueText;
  Ref<Text> _titleCntValueText;
  Ref<Text> _winCntValueText;
  Ref<Text> _messageText;
  Ref<EffectButton> _followButton;
  Ref<EffectButton> _nameEditButton;
  Ref<EffectButton> _messageEditButton;
  Ref<EffectButton> _changeButton;

  int _userID = 0;
  ProfileRecord _profile;
  Action<> _onEnd;
};

}  // namespace VL
