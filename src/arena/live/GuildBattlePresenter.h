#pragma once

#include "app/screen/BPresenter.h"
#include "arena/live/GuildBattleModel.h"
#include "arena/live/GuildBattleView.h"
#include "arena/live/net/GuildBattleNetwork.h"

namespace VL {

/// Runs the arena battle screen: owns the connection to the battle server, hands each answer to the view, and chains
/// the view's loops of a round, its interval and the countdown to the next.
class GuildBattlePresenter : public Presenter<GuildBattleModel, GuildBattleView> {
 public:
  enum class STATE { INIT = 0, BATTLE = 1, INTERVAL = 2, COUNT_DOWN = 3, BATTLE_END = 4 };

  void Awake() override;
  void OnEnter(bool first, const ScreenContext& context) override;
  void OnExit() override;
  void OnDestroy() override;

  GuildBattleNetwork& GVGNet() const { return *_guildBattleNetwork; }
  STATE State() const { return _state; }

 private:
  using Message = GuildBattleNetwork::Message;

  void OnSetData() override;
  Task CoBattle();
  void PopupError(int result, const std::string& msg);
  void Register();
  /// Hands a successful answer to `apply`.
  template <class Record, class Apply>
  void Answer(const char* handler, const Message& e, Apply apply);

  void OnBattleFeed(GuildBattleNetwork&, const Message& e);
  void OnBattleJoinResult(GuildBattleNetwork&, const Message& e);
  void OnChatGetResult(GuildBattleNetwork&, const Message& e);
  void OnChatPostResult(GuildBattleNetwork&, const Message& e);
  void OnDynamisOnResult(GuildBattleNetwork&, const Message& e);
  void OnDynamisOffResult(GuildBattleNetwork&, const Message& e);
  void OnGuardianChangeResult(GuildBattleNetwork&, const Message& e);
  void OnLogGetResult(GuildBattleNetwork&, const Message& e);
  void OnPartyChangeResult(GuildBattleNetwork&, const Message& e);
  void OnRoleChangeResult(GuildBattleNetwork&, const Message& e);
  void OnRoleChangeRequestResult(GuildBattleNetwork&, const Message& e);
  void OnRoundEndResult(GuildBattleNetwork&, const Message& e);
  void OnSkillExeResult(GuildBattleNetwork&, const Message& e);
  void OnBattleFieldGet(GuildBattleNetwork&, const Message& e);

  STATE _state = STATE::INIT;
  Ref<GuildBattleNetwork> _guildBattleNetwork;
  TaskHandle _coBattle;
};

}  // namespace VL
