#pragma once

#include <string>
#include <vector>

#include "app/popup/PopupBaseSpread.h"
#include "guild/GuildTopUtils.h"
#include "net/replies/EventSearchUser.h"

namespace VL {

class EffectButton;
class Image;
class PartsInput;
class Text;

/// The conditions of the search for players on the scout board: a name, or the arena times, login frequency, play
/// style and role that the guild looks for. The member invitation keeps one, with its conditions, while it lives.
class PopupGuildTopUserSearch : public PopupBaseSpread {
 public:
  static constexpr int MAX_NAME_LENGTH = 15;

  static Ref<PopupGuildTopUserSearch> Create() { return Popup::Create<PopupGuildTopUserSearch>(); }

  /// `searchAction` hears every reply of a search started with OK.
  void Init(Action<const API::EventSearchUser&> searchAction);
  /// Draws the groups with the chosen conditions, or with none for a search by name.
  void SetSelectButton(bool isActive);
  /// Searches with the conditions held now, for `_page`. `failedAction` hears a search that failed.
  void CallApi(Action<const API::EventSearchUser&> searchAction, Action<> failedAction = {});

  /// The server page of the search on display.
  int _page = 1;

 private:
  void Bind(Binder& children) override;
  void NameEntered(const std::string& text);
  void BackToConditions();
  void SetSearchAreaColor(bool hasName);

  Ref<Image> _searchTextArea;
  Ref<EffectButton> _inputButton;
  Ref<Text> _userName;
  GuildTopUtils::SelectButtonGroup _entryTime;
  GuildTopUtils::SelectButtonGroup _loginType;
  GuildTopUtils::SelectButtonGroup _style;
  GuildTopUtils::SelectButtonGroup _role;
  Ref<EffectButton> _okButton;
  Ref<EffectButton> _cancelButton;
  Ref<PartsInput> _partsInput;

  std::vector<int> _selectEntryTime;
  int _selectActiveType = 0;
  int _selectStyle = 0;
  int _selectRole = 0;
  bool _isNameSearch = false;
  /// The list on display is the unfiltered board that the invitation was opened with, until OK is first pressed, so
  /// that its further pages come from the board too.
  bool _isUnconditioned = true;
};

}  // namespace VL
