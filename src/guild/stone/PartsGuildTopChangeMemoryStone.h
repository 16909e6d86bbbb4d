#pragma once

#include <vector>

#include "app/PartsBase.h"
#include "net/replies/EventGuildIndex.h"
#include "net/replies/EventGuildMemoryStoneBoxTop.h"

namespace VL {

class EffectButton;
class Image;
class Text;

/// One piece in the guild's box: which memory stone, whose it is, their word, and how long it stays. Another member's
/// piece can be taken; the player's own can be withdrawn.
class PartsGuildTopChangeMemoryStone : public PartsBase {
 public:
  /// `updateAction` gets 1 after a take and 0 after a withdrawal.
  void Init(const std::vector<API::EventGuildIndex::GuildMember>& guildMembers, bool isTake,
            const API::EventGuildMemoryStoneBoxTop::ListData& listData, Action<int> updateAction);

  /// "HH:MM" of the time left, and whether it is short enough to be shown in red.
  static std::pair<std::string, bool> TimeLimit(TimeSpan left);

 private:
  void Bind(Binder& children) override;
  /// The box may stay open for a long time: the time left counts down while it is shown.
  void Update() override;
  void ShowTimeLimit();
  void AskTake(const std::string& pieceName);
  void AskCancel(const std::string& pieceName);

  int _entryID = 0;
  DateTime _expireAt;
  std::string _shownTimeLimit;
  std::string _ownerName;
  Action<int> _updateAction;

  Ref<Image> _objBaseImage;
  Ref<Text> _itemName;
  Ref<Image> _rarity;
  Ref<Image> _iconImage;
  Ref<Node> _playerText;
  Ref<Image> _userImage;
  Ref<Text> _userName;
  Ref<Text> _messageText;
  Ref<Text> _timeLimtText;
  Ref<EffectButton> _buyButton;
  Ref<EffectButton> _cancelButton;
};

}  // namespace VL
