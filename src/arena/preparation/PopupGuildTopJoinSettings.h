#pragma once

#include <memory>
#include <vector>

#include "app/popup/PopupBaseSpread.h"
#include "net/replies/GuildRecords.h"

namespace VL {

class Image;
class Node;
class Text;

/// The guild's arena mode, beginner or normal, and the daily windows that it takes part in.
class PopupGuildTopJoinSettings : public PopupBaseSpread {
 public:
  static Ref<PopupGuildTopJoinSettings> Create() { return Popup::Create<PopupGuildTopJoinSettings>(); }

  /// The toggles start from `guildRecruit` and go to a copy of it. `updateAction(rank, entry12, entry21, entry23)` runs
  /// once the server has taken the settings, with its rank and the flags as sent.
  void Init(std::shared_ptr<API::ArenaEntries> guildRecruit, int guildRank, Action<int, bool, bool, bool> updateAction);
  /// Shows the help on the modes first, until it has been read.
  void CallOpenPopup(Action<> openCompleteAction = {}, float duration = DURATION) override;

 private:
  void Bind(Binder& children) override;
  void SetDetailComment(bool isBeginner);
  void ChooseMode(bool isBeginner);
  void SetEntryButton(Node& entryObj, const std::string& beginAt, bool isSelect);
  void ToggleEntry(Node& entryObj, size_t index, const std::string& beginAt);
  void OpenHelp();
  void Submit();

  Ref<EffectButton> _infoButton;
  Ref<Image> _balloonImage;
  Ref<Text> _modeDetailText;
  Ref<EffectButton> _beginnerButton;
  Ref<EffectButton> _standardButton;
  Ref<EffectButton> _entryButtonBase;
  Ref<EffectButton> _okButton;
  Ref<EffectButton> _cancelButton;
  std::vector<Ref<Node>> _entryButtons;
  bool _isBeginner = false;
  std::shared_ptr<API::ArenaEntries> _guildRecruit;
  Action<int, bool, bool, bool> _updateAction;
};

}  // namespace VL
