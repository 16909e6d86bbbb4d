#pragma once

#include <vector>

#include "app/popup/PopupBaseFullScreen.h"
#include "app/screen/ScreenRoles.h"
#include "net/replies/EventGuildMemoryStoneBoxTop.h"

namespace VL {

class EffectButton;
class PartsGuildTopChangeMemoryStone;
class PopupGuildTopSendMemoryStone;
class ScrollView;
class Text;

/// The guild's box of memory stone pieces: what members have put in, ten a page, with the player's counts, notices of
/// the player's pieces that others have taken, and the ways to put a piece in and to read the history.
class PopupGuildTopChangeMemoryStone : public PopupBaseFullScreen, public ReloadingPopupRole {
 public:
  static constexpr int MaxDisplayNumber = 10;

  static Ref<PopupGuildTopChangeMemoryStone> Create() { return Popup::Create<PopupGuildTopChangeMemoryStone>(); }
  /// Asks for the box and opens it.
  static void Open();

  void Init(API::EventGuildMemoryStoneBoxTop eventGuildMemoryStoneBoxTop);
  /// Also shows the pages about pieces on the first visit.
  void CallOpenPopup(Action<> openCompleteAction = {}) override;
  void UpdateView();

  static int GetMaxPageNum(int maxCount);

  void OnScreenReloaded() override;

 private:
  struct Notice {
    Ref<Node> obj;
    Ref<EffectButton> button;
    Ref<Text> text;
  };

  void Bind(Binder& children) override;
  void ShowNotices();
  void OpenHistory();
  void OpenSend();
  void OnTaken(int position, int takeNum);
  void OnGiven(const API::EventGuildMemoryStoneBoxTop::ListData& addData);

  API::EventGuildMemoryStoneBoxTop _eventGuildMemoryStoneBoxTop;
  int _currentPage = 1;
  int _maxPage = 1;
  std::vector<API::EventGuildMemoryStoneBoxTop::ListData> memoryStoneRangeList;
  std::vector<Ref<PartsGuildTopChangeMemoryStone>> partsList;
  Ref<PopupGuildTopSendMemoryStone> _sendPopup;

  Ref<ScrollView> _memoryStoneRect;
  Ref<Node> _memoryStoneConent;
  Ref<Text> _receiveNumText;
  Ref<Node> _noEntryText;
  std::vector<Notice> _unreadMessageBase;
  Ref<EffectButton> _helpButton;
  Ref<EffectButton> _historyButton;
  Ref<EffectButton> _sendButton;
  Ref<EffectButton> _backButton;
  Ref<EffectButton> _prevButton;
  Ref<EffectButton> _nextButton;
};

}  // namespace VL
