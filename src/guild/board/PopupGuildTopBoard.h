#pragma once

#include <map>
#include <memory>
#include <vector>

#include "app/popup/PopupBaseFullScreen.h"
#include "app/screen/ScreenRoles.h"
#include "net/replies/EventComments.h"

namespace VL {

class EffectButton;
class Image;
class PartsChatBalloon;
class PartsInput;
class PartsInputSet;
class ScrollRectLimit;
class Sprite;
class Text;

/// The guild's board, or one player's own board, where members leave short messages, stock phrases and stamps. Two
/// tabs switch between the two boards; comments already read are kept until `Init`, and pulling the list past either
/// end fetches older or newer ones.
class PopupGuildTopBoard : public PopupBaseFullScreen, public ReloadingPopupRole {
 public:
  enum class ChatType { Invalid, Guild, Personal };
  using Log = std::map<int, API::EventComments>;

  static Ref<PopupGuildTopBoard> Create();

  /// Forgets the comments of both boards.
  void Init();
  /// Shows whose board it is; false, with nothing else changed, when the board was shown already.
  bool SetChatType(int userID, ChatType chatType);
  /// Loads the board shown, then runs `endCB`.
  void SendTop(Action<> endCB = {});

  ChatType GetChatType() const { return _chatType; }
  int UserID = 0;

  /// Keeps the comments of a reply that the log lacks; one held already stays as it was.
  static void AddComment(Log& log, const Json& reply);
  /// Whether each comment of the log, oldest first, starts a day. Only the day of the month counts.
  static std::vector<bool> DayStarts(const Log& log);

  void OnScreenReloaded() override;

 private:
  void Bind(Binder& children) override;
  Log& ShownLog() { return _chatType == ChatType::Guild ? _guildLog : _personalLog; }
  void SelectTab(ChatType chatType);
  void CloseBoard();
  void SetPickerOpen(bool isOpen);
  void OnTyped(const std::string& text);
  void SetUpPicker();

  void SetChatMessage();
  void SendPaging(int swipe);
  void SendPost(int type, const std::string& message);
  void DeleteConfirm(int id, int writer);
  void SendDelete(int id);
  void ShowProfile(int userID);

  ChatType _chatType = ChatType::Invalid;
  Log _guildLog;
  Log _personalLog;
  std::vector<Ref<PartsChatBalloon>> _chats;

  std::shared_ptr<const Sprite> _headerGuild;
  std::shared_ptr<const Sprite> _headerPersonal;
  std::shared_ptr<const Sprite> _buttonSelect;
  std::shared_ptr<const Sprite> _buttonNormal;

  Ref<ScrollRectLimit> _chatScroll;
  Ref<Node> _chatScrollContent;
  Ref<Image> _header;
  Ref<Node> _footer;
  Ref<Node> _noComment;
  Ref<Node> _decoL;
  Ref<Node> _decoR;
  Ref<EffectButton> _closeButton;
  Ref<EffectButton> _updateButton;
  Ref<EffectButton> _inputButton;
  Ref<EffectButton> _stampButton;
  Ref<EffectButton> _phraseButton;
  Ref<EffectButton> _guildButton;
  Ref<EffectButton> _personalButton;
  Ref<Image> _guildButtonImage;
  Ref<Text> _guildButtonText;
  Ref<Image> _personalButtonImage;
  Ref<Text> _personalButtonText;
  Ref<PartsInput> _partsInput;
  Ref<PartsInputSet> _partsInputSet;
  bool _isPickerReady = false;
};

}  // namespace VL
