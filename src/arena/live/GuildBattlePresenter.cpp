/*
 * Runs the arena battle screen between the connection and the view. OnEnter starts the loading of
 * the tables; OnSetData registers the message handlers, connects, and starts CoBattle, which goes
 * round battle, interval and countdown by `_state`. The handlers build records from the messages
 * and pass them to the view, and answers to the player's requests largely go through Answer, which
 * applies them or shows the refusal. `_state` is shared: a successful join sets it to BATTLE, and
 * CoBattle moves it on from there.
 */
#include "arena/live/GuildBattlePresenter.h"

#include "app/PopupLoading.h"
#include "app/popup/PopupDialogSmall.h"
#include "arena/live/events/EventBattleFeed.h"
#include "arena/live/events/EventBattleJoinResult.h"
#include "arena/live/events/EventChatGetResult.h"
#include "arena/live/events/EventChatPostResult.h"
#include "arena/live/events/EventDynamisOffResult.h"
#include "arena/live/events/EventDynamisOnResult.h"
#include "arena/live/events/EventGuardianChangeResult.h"
#include "arena/live/events/EventPartyChangeResult.h"
#include "arena/live/events/EventRoleChangeResult.h"
#include "arena/live/events/EventRoundEndResult.h"
#include "arena/live/events/EventSkillExeResult.h"
#include "base/Log.h"
#include "engine/Ui.h"
#include "platform/Device.h"

namespace VL {
namespace {

const RegisterComponent<GuildBattlePresenter> REGISTRATION("GuildBattlePresenter");

}  // namespace

void GuildBattlePresenter::Awake() {
  Presenter::Awake();
  // Made once with the presenter, so each later OnSetData registers and connects on the same
  // component.
  _guildBattleNetwork = GetNode().AddComponent<GuildBattleNetwork>();
}

void GuildBattlePresenter::OnEnter(bool first, const ScreenContext& context) {
  // A battle lasts for minutes without a touch; the screen must not go dark on the player.
  Device::Inst().SetKeepAwake(true);
  _model.SetData(first, context);
}

void GuildBattlePresenter::OnExit() { Device::Inst().SetKeepAwake(false); }

void GuildBattlePresenter::OnDestroy() {
  // Repeated from OnExit, so that the device may sleep again even if the node is destroyed without
  // an exit.
  Device::Inst().SetKeepAwake(false);
  Presenter::OnDestroy();
}

void GuildBattlePresenter::OnSetData() {
  _view.SetData(_model);
  // The handlers are in place before the connection starts, so that no early message finds them
  // missing.
  Register();
  _guildBattleNetwork->ConnectLoadBalancer();
  // INIT holds CoBattle idle until the join is answered.
  _state = STATE::INIT;
  GetNode().SetActive(true);
  // A loop left from an earlier call would step `_state` alongside the new one.
  _coBattle.Stop();
  _coBattle = StartTask(CoBattle());
}

void GuildBattlePresenter::Register() {
  GuildBattleNetwork& net = *_guildBattleNetwork;
  // This runs at every OnSetData, and handlers of a former call would otherwise stay in the list.
  net.ClearEvents();
  net.AddEvent("battle_feed", {this, &GuildBattlePresenter::OnBattleFeed});
  net.AddEvent("battle_join_result", {this, &GuildBattlePresenter::OnBattleJoinResult});
  net.AddEvent("chat_get_result", {this, &GuildBattlePresenter::OnChatGetResult});
  net.AddEvent("chat_post_result", {this, &GuildBattlePresenter::OnChatPostResult});
  net.AddEvent("dynamis_on_result", {this, &GuildBattlePresenter::OnDynamisOnResult});
  net.AddEvent("dynamis_off_result", {this, &GuildBattlePresenter::OnDynamisOffResult});
  net.AddEvent("guardian_change_result", {this, &GuildBattlePresenter::OnGuardianChangeResult});
  net.AddEvent("log_get_result", {this, &GuildBattlePresenter::OnLogGetResult});
  net.AddEvent("party_change_result", {this, &GuildBattlePresenter::OnPartyChangeResult});
  net.AddEvent("role_change_result", {this, &GuildBattlePresenter::OnRoleChangeResult});
  net.AddEvent("role_change_request_result", {this, &GuildBattlePresenter::OnRoleChangeRequestResult});
  net.AddEvent("round_end", {this, &GuildBattlePresenter::OnRoundEndResult});
  net.AddEvent("skill_exe_result", {this, &GuildBattlePresenter::OnSkillExeResult});
  net.AddEvent("battle_field_get_result", {this, &GuildBattlePresenter::OnBattleFieldGet});
}

// A phase lasts as long as the view's loop for it: each case awaits that loop, prepares the view
// for what follows and names the next state. The task has no end of its own and runs until it is
// stopped.
Task GuildBattlePresenter::CoBattle() {
  while (true) {
    switch (_state) {
      case STATE::BATTLE:
        co_await _view.CoBattleLoopUI();
        // The result is shown only if the view left its loop with `_isChangeMode` at 1; otherwise
        // the interval starts at once.
        if (_view._isChangeMode == 1) co_await _view.CoBattleResult();
        _view.StartInterval();
        _state = STATE::INTERVAL;
        break;
      case STATE::INTERVAL:
        co_await _view.CoIntervalLoopUI();
        // Called before the countdown, so the view is already set up for the round while the count
        // runs.
        _view.StartBattle(true);
        _state = STATE::COUNT_DOWN;
        break;
      case STATE::COUNT_DOWN:
        co_await _view.CoCountDownLoopUI();
        _state = STATE::BATTLE;
        break;
      default: break;
    }
    // Stands outside the switch because INIT awaits nothing there; without it the loop would spin
    // and never give the frame back.
    co_await NextFrame();
  }
}

// The dialog shows the message alone; the result code is not used.
void GuildBattlePresenter::PopupError(int, const std::string& msg) { PopupDialogSmall::Tell("ERROR", msg); }

void GuildBattlePresenter::OnBattleFeed(GuildBattleNetwork&, const Message& e) {
  Log("OnBattleFeed");
  _view.SetBattleFeed(Events::EventBattleFeed(e));
}

void GuildBattlePresenter::OnBattleJoinResult(GuildBattleNetwork&, const Message& e) {
  Log("OnBattleJoinResult");
  const Events::EventBattleJoinResult record(e);
  // Done before the result is looked at, so a refused join releases the loading popup as well.
  PopupLoading::Inst().SetIsManual(false);
  // Returns before the view is told, so SetBattleJoin never gets a success without its battle
  // field.
  if (record.result == 0 && !record.battleField) {
    // An answer without the battle leaves nothing to play: the player is asked to connect again.
    return _guildBattleNetwork->onSocketIOFailed(*_guildBattleNetwork, "a join answered without its battle field");
  }
  if (record.result == 0) {
    // Joining again between rounds leaves the interval or the countdown under way to end by itself; showing the
    // battle phase meanwhile would offer skills while no round is open.
    const bool isBetweenRounds = _state == STATE::INTERVAL || _state == STATE::COUNT_DOWN;
    if (!isBetweenRounds) {
      _state = STATE::BATTLE;
      _view.StartBattle(false);
    }
    // The chat is asked for after each successful join, between rounds too.
    _guildBattleNetwork->SendChatGet(0, 20);
  } else {
    PopupError(record.result, record.message.value_or(""));
  }
  // The view hears of a refused join as well, after the dialog has been raised.
  _view.SetBattleJoin(record);
}

// Chat answers go to the view whatever their result, with no dialog and no change to the lock.
void GuildBattlePresenter::OnChatGetResult(GuildBattleNetwork&, const Message& e) {
  Log("OnChatGetResult");
  _view.SetChatGet(Events::EventChatGetResult(e));
}

void GuildBattlePresenter::OnChatPostResult(GuildBattleNetwork&, const Message& e) {
  Log("OnChatPostResult");
  _view.SetChatPost(Events::EventChatPostResult(e));
}

// The common path for answers to requests. `Record` must be constructible from a message and have
// `result`, where 0 means accepted, and an optional `message`. On success the lock is not touched
// here but left to the view's method. `apply` gets a reference to a local record, which is gone
// once this returns.
template <class Record, class Apply>
void GuildBattlePresenter::Answer(const char* handler, const Message& e, Apply apply) {
  Log(handler);
  const Record record(e);
  if (record.result == 0) return apply(record);
  // A refused request frees the controls that waited for it, and says why.
  _view._isLock = false;
  PopupError(record.result, record.message.value_or(""));
}

void GuildBattlePresenter::OnDynamisOnResult(GuildBattleNetwork&, const Message& e) {
  Answer<Events::EventDynamisOnResult>("OnDynamisOnResult", e, [this](const auto& r) { _view.SetDynamisOn(r); });
}

void GuildBattlePresenter::OnDynamisOffResult(GuildBattleNetwork&, const Message& e) {
  Answer<Events::EventDynamisOffResult>("OnDynamisOffResult", e, [this](const auto& r) { _view.SetDynamisOff(r); });
}

void GuildBattlePresenter::OnGuardianChangeResult(GuildBattleNetwork&, const Message& e) {
  Answer<Events::EventGuardianChangeResult>("OnGuardianChangeResult", e,
                                            [this](const auto& r) { _view.UpdateGuardian(r); });
}

void GuildBattlePresenter::OnPartyChangeResult(GuildBattleNetwork&, const Message& e) {
  Answer<Events::EventPartyChangeResult>("OnPartyChangeResult", e,
                                         [this](const auto& r) { _view.UpdatePartyChange(r); });
}

void GuildBattlePresenter::OnRoleChangeRequestResult(GuildBattleNetwork&, const Message& e) {
  // The base record is enough, as it has the result and message that Answer reads.
  Answer<Events::EventBase>("OnRoleChangeRequestResult", e, [this](const auto& r) { _view.UpdateRoleRequest(r); });
}

void GuildBattlePresenter::OnSkillExeResult(GuildBattleNetwork&, const Message& e) {
  Answer<Events::EventSkillExeResult>("OnSkillExeResult", e, [this](const auto& r) { _view.SetSkillExe(r); });
}

void GuildBattlePresenter::OnBattleFieldGet(GuildBattleNetwork&, const Message& e) {
  // Reads the same record as a join, but leaves `_state` alone, so the phase under way goes on.
  Answer<Events::EventBattleJoinResult>("OnBattleFieldGet", e, [this](const auto& r) { _view.SetEventBattleField(r); });
}

void GuildBattlePresenter::OnLogGetResult(GuildBattleNetwork&, const Message&) { Log("OnLogGetResult"); }

// Does not use Answer, because the view has to hear of a refusal too: it gets null then, after the
// lock is freed. On success the pointer is to a local record, valid only during the call.
void GuildBattlePresenter::OnRoleChangeResult(GuildBattleNetwork&, const Message& e) {
  LogError("OnRoleChangeResult");
  const Events::EventRoleChangeResult record(e);
  if (record.result == 0) return _view.UpdateRoleChange(&record);
  _view._isLock = false;
  PopupError(record.result, record.message.value_or(""));
  _view.UpdateRoleChange(nullptr);
}

// Leaves `_state` as it is: CoBattle moves on to the interval when the view's battle loop ends.
void GuildBattlePresenter::OnRoundEndResult(GuildBattleNetwork&, const Message& e) {
  Log("OnRoundEndResult");
  _view.RoundEnd(Events::EventRoundEndResult(e));
}

}  // namespace VL
