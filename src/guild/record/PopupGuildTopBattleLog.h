#pragma once

#include <vector>

#include "app/PartsBase.h"
#include "app/popup/PopupBaseFullScreen.h"
#include "net/replies/guild_battle_action_log.h"

namespace VL {

class EffectButton;
class Image;
class PartsPageIndex;
class Text;

/// One line of a battle's action log, on the colour of the side that acted.
class PartsGuildTopBattleLog : public PartsBase {
 public:
  void Init(int myGuildID, const API::guild_battle_action_log::ActionLog& logData);
  bool IsUpdate() const { return _isUpdate; }

 private:
  void Bind(Binder& children) override;
  Task LayOut();

  Ref<Image> _objImage;
  Ref<Text> _userName;
  Ref<Text> _dateText;
  Ref<Text> _commentText;
  bool _isUpdate = false;
};

/// What happened in one round of a past battle, twenty lines a page, in either order.
class PopupGuildTopBattleLog : public PopupBaseFullScreen {
 public:
  static constexpr int PAGE_MAX_INDEX = 20;
  static constexpr int SET_ROUND_1ST = 1;
  static constexpr int SET_ROUND_2ND = 2;
  static constexpr int SET_ROUND_3RD = 3;

  static Ref<PopupGuildTopBattleLog> Create() { return Popup::Create<PopupGuildTopBattleLog>(); }

  void Init();
  using PopupBaseFullScreen::CallOpenPopup;
  void CallOpenPopup(int matchID, int myGuildID, const API::guild_battle_action_log& actionLogData);
  void SetPartsBattleLog(int myGuildID, const std::vector<API::guild_battle_action_log::ActionLog>& actionLogList);

 private:
  void Bind(Binder& children) override;
  void ShowRound(int round, const Ref<EffectButton>& button);
  /// Lights the tab of the round shown, so that it can be told from the others.
  void MarkRound(int round);
  void FlipOrder();
  void ShowPage(int page);
  void RebuildPageIndex();
  Task RevealWhenLaidOut();

  Ref<Node> _windowContent;
  Ref<Node> _battleLogContent;
  Ref<Node> _pageParent;
  Ref<PartsPageIndex> _pageBase;
  Ref<EffectButton> _pageIndexButton1st;
  Ref<EffectButton> _pageIndexButton2nd;
  Ref<EffectButton> _pageIndexButton3rd;
  Ref<Text> _orderText;
  Ref<EffectButton> _orderButton;

  bool isNormalOrder = false;
  float balloonPosX = 0;
  int _matchID = 0;
  int _myGuildID = 0;
  API::guild_battle_action_log _data;
  std::vector<API::guild_battle_action_log::ActionLog> actionLogList;
  std::vector<Ref<PartsGuildTopBattleLog>> partsBattleLogList;
};

}  // namespace VL
