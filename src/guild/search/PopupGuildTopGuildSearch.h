#pragma once

#include <vector>

#include "app/popup/PopupBaseSpread.h"
#include "guild/GuildTopUtils.h"
#include "net/replies/EventSearchGuild.h"

namespace VL {

class EffectButton;
class Image;
class PartsInput;
class Text;

/// The conditions of the guild search: a guild's name, or the arena times, mood, experience, role and automatic
/// approval that the player looks for. It belongs to the search popup, which asks it for the further pages too, and
/// keeps its conditions while that lives.
class PopupGuildTopGuildSearch : public PopupBaseSpread {
 public:
  static constexpr int MAX_NAME_LENGTH = 15;

  static Ref<PopupGuildTopGuildSearch> Create() { return Popup::Create<PopupGuildTopGuildSearch>(); }

  /// `searchAction` hears every reply of a search started with OK.
  void Init(Action<const API::EventSearchGuild&> searchAction);
  /// Draws the groups with the chosen conditions, or with none for a search by name.
  void SetSelectButton(bool isActive);
  /// Searches with the conditions held now, for `_page`. `failedAction` hears a search that came to nothing.
  void CallApi(Action<const API::EventSearchGuild&> searchAction, Action<> failedAction = {});
  /// The next server page of the same search.
  void CallNextPage(Action<const API::EventSearchGuild&> searchAction, Action<> failedAction = {});

  /// The server page of the search on display.
  int _page = 1;

 private:
  void Bind(Binder& children) override;
  void NameEntered(const std::string& text);
  void BackToConditions();
  void SetSearchAreaColor(bool hasName);

  Ref<Image> _searchTextArea;
  Ref<EffectButton> _inputButton;
  Ref<Text> _guildName;
  GuildTopUtils::SelectButtonGroup _entryTime;
  GuildTopUtils::SelectButtonGroup _style;
  GuildTopUtils::SelectButtonGroup _experience;
  GuildTopUtils::SelectButtonGroup _role;
  GuildTopUtils::SelectButtonGroup _autoJoin;
  Ref<EffectButton> _okButton;
  Ref<EffectButton> _cancelButton;
  Ref<PartsInput> _partsInput;

  std::vector<int> _selectEntryTime;
  int _selectStyle = 0;
  int _selectExperience = 1;
  int _selectRole = 0;
  int _selectAutoJoin = 0;
  bool _isNameSearch = false;
  /// The list on display is the search without conditions that the popup was opened with, until OK is first pressed,
  /// so that its further pages come from that search too.
  bool _isUnconditioned = true;
};

}  // namespace VL
