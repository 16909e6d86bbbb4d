#include "quest/step/QuestStepPresenter.h"

#include <fmt/format.h>

#include "app/screen/MVPManager.h"
#include "assets/AssetManager.h"
#include "engine/Ui.h"
#include "master/records/QuestRecords.h"
#include "net/APIManager.h"
#include "player/UserDataManager.h"
#include "quest/step/QuestProgress.h"

namespace VL {
namespace {

const RegisterComponent<QuestStepPresenter> REGISTRATION("QuestStepPresenter");

using enum QuestStepPresenter::STATE;

constexpr int DEFAULT_BGM = 12;
constexpr int SE_ENCOUNTER = 1006;
constexpr int SE_TREASURE = 1029;
constexpr int SE_RECOVERY = 2023;
constexpr int NO_BATTLE = 0;
constexpr float OPENING_PAUSE = 1;
constexpr float ITEM_PAUSE = 1;

// A random step is a find if the server rolled one, and otherwise an ambush.
EQuestType EventOf(int type) {
  if (type != EQuestType::ITEM_SP) return static_cast<EQuestType>(type);
  return QuestProgress::Get().reward.empty() ? EQuestType::ENEMY : EQuestType::ITEM_NORMAL;
}

}  // namespace

// Entering

void QuestStepPresenter::OnSetData() {
  _view.SetData(_model);
  RebuildParty();
  _next_step_id = _model._stepID;
  _state = Resume();
  _view.UpdateDropList();
  PlayBGM();
  _routine.Stop();
  _routine = StartTask(CoStep());
}

QuestStepPresenter::STATE QuestStepPresenter::Resume() {
  auto& progress = QuestProgress::Get();
  // A record that came from the server, and not from the saved copy, does not know the player's choice.
  if (progress.select_step_id == 0) progress.select_step_id = progress.step_id;
  switch (progress.phase) {
    case QuestPhase::ActStart: return QUEST_CHK0;
    case QuestPhase::InputWait: return ResumeAtRoutes();
    case QuestPhase::StepStart: _next_step_id = progress.select_step_id; return MOVE;
    case QuestPhase::BattleStart:
    case QuestPhase::Event:
    case QuestPhase::BattleEnd: _next_step_id = progress.select_step_id; return EVENT;
    case QuestPhase::Continue: return EVENT;
    case QuestPhase::StepEnd: return QUEST_CHK2;
    // Only the server can say that the act is over; until it has, the request is still to be made.
    case QuestPhase::ActEnd: return progress.is_result ? QUEST_CHK3 : QUEST_CHK2;
    case QuestPhase::Scenario: return ResumeAfterScene();
  }
  return _state;
}

// Every scene ends by saving the same phase. Going on with the step's event regardless would repeat a cleared one.
QuestStepPresenter::STATE QuestStepPresenter::ResumeAfterScene() {
  switch (_model.LastSceneTiming()) {
    case ETiming::ACT_START:
    case ETiming::STEP_END: QuestProgress::SavePhase(QuestPhase::InputWait); return ResumeAtRoutes();
    case ETiming::STEP_START: QuestProgress::SavePhase(QuestPhase::BattleStart); return EVENT;
    default: return EVENT;
  }
}

// The tree is new, so the branches that the step had earned have to be opened again.
QuestStepPresenter::STATE QuestStepPresenter::ResumeAtRoutes() {
  if (!QuestStepMapParam::IsStart(_next_step_id)) _model.UnlockMap(_next_step_id);
  return ROUTE_ON;
}

// The routine

Task QuestStepPresenter::CoStep() {
  // On the way to another screen of its scene, the map is entered only to be hidden at once.
  co_await NextFrame();
  while (true) {
    switch (_state) {
      case QUEST_CHK0: co_await OpenAct(); break;
      case ROUTE_ON: ShowRoutes(); break;
      case MOVE: co_await Move(); break;
      case QUEST_CHK1: OpenStep(); break;
      case EVENT: StartEvent(); break;
      case STEP_CLEAR: ClearStep(); break;
      case QUEST_CHK2: CloseStep(); break;
      case ITEM: co_await UseItem(); break;
      case QUEST_CHK3:
        _state = WAITING;
        _view.CreateResultWindow(_model._contentID, _model._questID, _model._isFirst);
        break;
      case COMMAND:
      case EVENT_WAIT:
      case WAITING: co_await NextFrame(); break;
    }
  }
}

Task QuestStepPresenter::OpenAct() {
  co_await Seconds(OPENING_PAUSE);
  _state = WAITING;
  _model.QuestActStart({this, [this] { AfterScene(QuestPhase::InputWait, ROUTE_ON); }});
}

void QuestStepPresenter::ShowRoutes() {
  _view.UpdateNextMarkIcon(_next_step_id);
  _view.RouteOn(_model._questStepMapParam, _next_step_id);
  const auto step = UserDataManager::Inst().GetNowQuestProgressStepInfo();
  _state = COMMAND;
  _view.Command({this, &QuestStepPresenter::OnStepChosen}, /*isDirect=*/step && !step->next_step_id);
  _view.Command_Item({this, [this] { _state = ITEM; }});
}

void QuestStepPresenter::OnStepChosen(int stepID) {
  _next_step_id = stepID;
  PlayBGM();
  if (auto& progress = QuestProgress::Get(); !progress.is_result) {
    progress.select_step_id = stepID;
    QuestProgress::SavePhase(QuestPhase::StepStart);
  }
  _state = MOVE;
}

Task QuestStepPresenter::Move() {
  if (_next_step_id == QuestStepView::END_OF_ACT) {
    _state = QUEST_CHK3;
    co_return;
  }
  _view.Move(_next_step_id);
  _state = QUEST_CHK1;
  co_await Frames(2);
}

void QuestStepPresenter::OpenStep() {
  _state = WAITING;
  _model.QuestStepStart(_next_step_id, {this, [this] { AfterScene(QuestPhase::BattleStart, EVENT); }});
}

void QuestStepPresenter::StartEvent() {
  const auto step = UserDataManager::Inst().GetNowQuestProgressStepInfo();
  _model._isFirst = step && step->is_first;
  _state = EVENT_WAIT;
  switch (step ? EventOf(step->id) : EQuestType::NONE) {
    case EQuestType::ENEMY:
    case EQuestType::GUARDIAN:
      AssetManager::Inst().LoadPlaySE(SE_ENCOUNTER);
      MVPManager::Inst().ChangeView(TransitionType::FadeMask, EUINames::UIQuestBattle);
      break;
    case EQuestType::ITEM_NORMAL:
    case EQuestType::ITEM_RARE:
      AssetManager::Inst().LoadPlaySE(SE_TREASURE);
      _view.CallItemPopup(QuestProgress::Get().reward, {this, [this] { _state = STEP_CLEAR; }});
      break;
    case EQuestType::HP_HEAL:
    case EQuestType::SP_HEAL:
    case EQuestType::HPSP_HEAL: AssetManager::Inst().LoadPlaySE(SE_RECOVERY); [[fallthrough]];
    default: _state = STEP_CLEAR;
  }
}

void QuestStepPresenter::ClearStep() {
  _state = WAITING;
  _view.UpdateNextMarkIcon(_next_step_id);
  _view.CloseSubWindow();
  RebuildParty();
  const Action<> again(this, [this] { _state = STEP_CLEAR; });
  APIManager::Inst()
      .SendQuestStepClearApi(_model._questID, NO_BATTLE, UserDataManager::Inst().GetPartyStatusJson(), "")
      .MustSucceed()
      .Then(this, &QuestStepPresenter::OnStepCleared)
      .Otherwise(this, [this, again] { _view.OfferRetry(again); });
}

void QuestStepPresenter::OnStepCleared(const Json& reply) {
  QuestProgress::Replace(reply);
  const QuestStepMapParam* node = _model._questStepMapParam.GetQuestStepMapParam(_next_step_id);
  const bool isLast = !node || node->IsEnd();
  if (!isLast) _view.UpadateMapIcon(_next_step_id);
  _view.UpdateDropList();
  // The closing scene is still to come, and its choice may decide the way on.
  QuestProgress::SavePhase(isLast ? QuestPhase::ActEnd : QuestPhase::StepEnd);
  _state = QUEST_CHK2;
}

void QuestStepPresenter::CloseStep() {
  _state = WAITING;
  _model.QuestStepEnd(_next_step_id, {this, [this] {
                                        _model.UnlockMap(_next_step_id);
                                        AfterScene(QuestPhase::InputWait, ROUTE_ON);
                                      }});
}

Task QuestStepPresenter::UseItem() {
  std::optional<QuestActionParam> use = _model.UseItem(_view.GetUseItemData(), _view.GetSelectCharacter());
  if (!use) {
    _state = ROUTE_ON;
    co_return;
  }
  QuestProgress::Get().item_action_params.push_back(std::move(*use));
  UserDataManager::Inst().UserQuestProgressSave();
  RebuildParty();
  _view.PlayerItemViewDisable();
  _view.ResetWindow();
  // Before the pause, so that a command given during it is not overwritten.
  _state = COMMAND;
  co_await Seconds(ITEM_PAUSE);
}

// The stage

void QuestStepPresenter::AfterScene(QuestPhase phase, STATE next) {
  PlayBGM();
  _view.ResetBackground();
  QuestProgress::SavePhase(phase);
  RebuildParty();
  _state = next;
}

void QuestStepPresenter::RebuildParty() {
  _model.UpdatePartyStatus();
  _view.InitPartyStatus();
}

int QuestStepPresenter::GetBGM() const {
  if (_next_step_id <= 0) return DEFAULT_BGM;
  // The start has no settings of its own, and borrows those of the first step.
  const StructQuestAct* act = _model.FindAct(_next_step_id + (QuestStepMapParam::IsStart(_next_step_id) ? 1 : 0));
  return act && act->quest_bgm != 0 ? act->quest_bgm : DEFAULT_BGM;
}

void QuestStepPresenter::PlayBGM() const { AssetManager::Inst().LoadPlayAudio(fmt::format("BGM/{}", GetBGM())); }

}  // namespace VL
