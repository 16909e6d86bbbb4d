/*
 * Takes a battle from its last blow to the next screen. A result goes to the server once the
 * closing scene, if there is one, has played. A win then leads through the result popup and the
 * bonus popup to the step map, while another result sets CONTINUE and leaves the player to go on
 * or retire. Between these steps `_state` is WAITING, and the callback of the scene, request or
 * popup moves things along. Refused or dropped requests are answered here too, since otherwise the
 * battle would stay in WAITING.
 */
#include "app/popup/PopupDialogSmall.h"
#include "app/screen/MVPManager.h"
#include "assets/AssetManager.h"
#include "base/Log.h"
#include "battle/popups/PopupBattleBonus.h"
#include "battle/popups/PopupQuestContinue.h"
#include "battle/popups/PopupResult.h"
#include "battle/screen/QuestBattlePresenter.h"
#include "master/DBManager.h"
#include "net/APIManager.h"
#include "player/UserDataManager.h"

namespace VL {
namespace {

API::user_quest_progress& Progress() { return *UserDataManager::Inst()._user_quest_progress; }

void AdoptProgress(const Json& reply, QuestPhase phase) {
  // A copy and not a reference: the next line replaces the progress, and SettleProgress needs the
  // values from before the reply.
  const API::user_quest_progress before = Progress();
  UserDataManager::Inst().SetUserQuestProgress(reply.at("user_quest_progress"));
  QuestBattleModel::SettleProgress(before, phase);
}

}  // namespace

void QuestBattlePresenter::CallStepClear(BattleResult result) {
  // Set before the scene or the request starts, so that whatever their callbacks set afterwards is
  // not overwritten.
  _state = STATE::WAITING;
  const BattleScenes::Scene scene = result == BattleResult::Won ? _model._scenes.QuestBattleEnd() : nullptr;
  if (scene) {
    PlayScene(scene, {this, [this, result] { StepClear(result); }});
  } else {
    StepClear(result);
  }
}

// A retry runs all of this again, so the report and the party status are built afresh for each
// attempt. Reflection() comes before both are read.
void QuestBattlePresenter::StepClear(BattleResult result) {
  const QuestBattleData& battle = _model._battleData;
  battle.Reflection();
  const std::string report = _model._battleLog.GetResultPackJson(battle);
  Log(report);
  APIRequest& request = APIManager::Inst().SendQuestStepClearApi(battle._questID, ToInt(result),
                                                                 UserDataManager::Inst().GetPartyStatusJson(), report);
  request.Then(this, [this, result](const Json& reply) { OnStepClear(reply, result); });
  OfferRetryIfRefused(request, {this, [this, result] { StepClear(result); }});
}

// The battle has no control left that would repeat the request. From the title the player can resume the quest or
// give it up.
void QuestBattlePresenter::OfferRetryIfRefused(APIRequest& request, const Action<>& retry) {
  // Holds `retry` by value, because the request may fail long after this method has returned.
  const Action<> offer{this, [retry] {
                         PopupDialogSmall::Ask("CAUTION", "結果を送信できませんでした。\nリトライしますか？", retry,
                                               [] { MVPManager::GoTitle(); });
                       }};
  // One question serves both ways of failing, an answer with an error code and a connection that
  // dropped.
  request.OnCode(offer).OnDropped(offer);
}

void QuestBattlePresenter::OnStepClear(const Json& reply, BattleResult result) {
  // Whatever is not a win goes to CONTINUE, without popups. The reply's progress is adopted first,
  // as Continue() reads `select_step_id` from it.
  if (result != BattleResult::Won) {
    AdoptProgress(reply, QuestPhase::Continue);
    _state = STATE::CONTINUE;
    return;
  }
  // The state stays WAITING from here on: the popups follow each other by callback until the view
  // is changed.
  AdoptProgress(reply, QuestPhase::StepEnd);
  AssetManager::Inst().LoadPlaySE(AssetPaths::SE_BATTLE_WIN);
  CreateResult(reply);
}

// The popup's callback holds the popup itself, so that it can close it, and hands ShowBattleBonus
// to the closing as the next step.
void QuestBattlePresenter::CreateResult(const Json& reply) {
  const Ref<PopupResult> popup = PopupResult::Create();
  popup->InitQuest(reply,
                   {this, [this, popup] { popup->CallClosePopup({this, &QuestBattlePresenter::ShowBattleBonus}); }});
  popup->CallOpenPopup();
}

void QuestBattlePresenter::ShowBattleBonus() {
  // The progress is saved before the view changes. This runs last, when the bonus popup is done.
  const Action<> returnToMap = [] {
    UserDataManager::Inst().UserQuestProgressSave();
    MVPManager::Inst().ChangeView(TransitionType::Fade, EUINames::UIQuestStep);
  };
  const Ref<PopupBattleBonus> popup = PopupBattleBonus::Create();
  popup->Init();
  popup->CallOpenPopup(
      {this, [=] { popup->SetBonusNext(Progress().prev_battle_bonus, Progress().now_battle_bonus, returnToMap); }});
}

// Decides between offering to go on and retiring at once. Each run makes a new popup, so it can be
// repeated after a failed request.
void QuestBattlePresenter::CreateContinue() {
  _state = STATE::WAITING;
  const StructQuest* quest = DBManager::Inst().GetQuest_ID(_model._battleData._questID);
  // No offer is made if the quest has no row, does not allow it, or the player has no gems. With 0
  // gems the quest is retired straight away; with 1 the popup opens, as the price is not compared
  // here.
  if (!quest || quest->continue_enable == 0 || UserDataManager::Inst()._user_status->GetGem() <= 0) {
    // This retirement has no popup before it, so a failure asks the player first. Going straight
    // back to CONTINUE would send the request again unasked.
    OfferRetryIfRefused(Retire(), GoTo(STATE::CONTINUE));
    return;
  }
  // An answer that the server turns down brings the offer back.
  const Ref<PopupQuestContinue> popup = PopupQuestContinue::Create();
  const Action<int> accept{this, [this, popup](int continueType) {
                             popup->CallClosePopup();
                             Continue(continueType).Otherwise(GoTo(STATE::CONTINUE));
                           }};
  const Action<> decline{this, [this, popup] {
                           popup->CallClosePopup();
                           Retire().Otherwise(GoTo(STATE::CONTINUE));
                         }};
  popup->Init(accept, decline);
  popup->CallOpenPopup();
}

// Returns the request so that the caller can say what happens on failure; only success is handled
// here.
APIRequest& QuestBattlePresenter::Continue(int continueType) {
  return APIManager::Inst()
      .SendQuestContinueApi(_model._battleData._questID, Progress().select_step_id, continueType,
                            UserDataManager::Inst().GetPartyStatusJson())
      .Then(this, [this](const Json& reply) {
        AdoptProgress(reply, QuestPhase::Event);
        MVPManager::Inst().IsUpdateAP = true;
        // The model recovers first, because the gauges and poses below are drawn from its values.
        // Only then does ACTION_NEXT let the battle run on.
        _model.ContinueRecover();
        _view.UpdateGauges();
        for (const CombatantPtr& member : _model.GetMemberCharacter()) _view.UpdateNeutral(*member);
        _state = STATE::ACTION_NEXT;
      });
}

APIRequest& QuestBattlePresenter::Retire() {
  return APIManager::Inst().SendQuestRetireApi(_model._battleData._questID).Then(this, [this] {
    // Read before the progress is cleared, since CallQuestBack needs it afterwards.
    const int memoryStoneType = Progress().memory_stone_type;
    UserDataManager::Inst().UserQuestProgressClear();
    AssetManager::Inst().LoadPlaySE(AssetPaths::SE_BATTLE_RETIRE);
    MVPManager::Inst().CallQuestBack(_model._contentID, _model._battleData._questID, false, memoryStoneType);
  });
}

}  // namespace VL
