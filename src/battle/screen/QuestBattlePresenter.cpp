/*
 * Drives the battle screen as a state machine. OnSetData picks the first state from the saved
 * quest phase and starts CoBattle, which runs one state per frame through RunState. A turn goes
 * from TURN_RESET and the team's commands to ACTIVE, then through an action, an item or the
 * enemy's move to three scene checks and EndAction, which passes the chain, moves to the next
 * combatant or ends the step. The model holds the rules, the view shows them, and callbacks move
 * the state on when the player decides or a scene ends.
 */
#include "battle/screen/QuestBattlePresenter.h"

#include "app/screen/MVPManager.h"
#include "assets/AssetManager.h"
#include "battle/popups/PopupBattleBonus.h"
#include "engine/Ui.h"
#include "master/DBManager.h"
#include "player/UserDataManager.h"
#include "ui/PopupHelpWindow.h"

namespace VL {
namespace {

const RegisterComponent<QuestBattlePresenter> REGISTRATION("QuestBattlePresenter");

constexpr int BATTLE_BGM = 5;
constexpr int BOSS_BGM = 6;
constexpr int READY_VOICE = 8;
constexpr int MAX_QUEST_CRITICAL_COMPLETE = 7;
constexpr int LAST_TUTORIAL_SCENE = 2;
constexpr float ITEM_REST_TIME = 0.5f;
/// Long enough to see the last one fall.
constexpr float FINALE_TIME = 1;

struct TutorialHelp {
  bool isDuringTutorial;
  int stepID;
  TUTORIAL_PAGE page;
  const char* title;
};

constexpr TutorialHelp TUTORIAL_HELP[] = {
    {true, 2080101, TUTORIAL_PAGE::STEP2, "クエストバトルについて"},
    {true, 2080102, TUTORIAL_PAGE::STEP3, "スキルについて"},
    {true, 2080103, TUTORIAL_PAGE::STEP3, "スキルについて"},
    {true, 2080109, TUTORIAL_PAGE::STEP7, "デュナミスについて"},
    {false, 1080101, TUTORIAL_PAGE::STEP2_1, "オート機能について"},
};

/// A relaunch then finds the battle at the start of a turn, rather than at its beginning or after a scene.
void MarkTurnsRunning() {
  UserDataManager& store = UserDataManager::Inst();
  // The exchange sets the phase and tells whether it changed, so progress is saved once and not
  // again at every turn.
  if (std::exchange(store._user_quest_progress->phase, QuestPhase::Event) != QuestPhase::Event) {
    store.UserQuestProgressSave();
  }
}

}  // namespace

void QuestBattlePresenter::OnEnter(bool first, const ScreenContext& context) {
  // The callbacks are in place before the base class goes on, so whatever it starts can already
  // use them.
  _model.onBoostPointGained = [] { AssetManager::Inst().LoadPlaySE(AssetPaths::SE_BATTLE_BOOST_TURN_RANK_UP); };
  // From home the player can give up a quest that cannot be played.
  _model.onSetUpFailed = [] { MVPManager::Inst().ChangeView(EUINames::UIMypage); };
  Presenter::OnEnter(first, context);
}

void QuestBattlePresenter::OnSetData() {
  const QuestPhase phase = UserDataManager::Inst()._user_quest_progress->phase;
  if (phase == QuestPhase::BattleStart) {
    _state = STATE::BATTLE_CHK0;
    QuestBattleModel::BattleDataClear();
  } else if (phase == QuestPhase::Continue) {
    _state = STATE::CONTINUE;
  } else {
    _model.BattleDataLoad();
    // After a scene the checks go on from the first one, so the interrupted action still reaches
    // its end. Any other phase resumes at the start of a turn.
    _state = phase == QuestPhase::Scenario ? STATE::BATTLE_CHK1 : STATE::TURN_RESET;
  }
  // The other two come in in the middle of a turn, so the next turn begins like any other.
  _isInit = _state == STATE::BATTLE_CHK0 || _state == STATE::TURN_RESET;
  _isCriticalOccurred = false;
  _skillParam.clear();
  // Taken once the battle data is settled, because EndAction recognizes a new turn by comparing
  // against it.
  _prevTurn = _model._battleData._turnCount;

  // A loop left from an earlier entry would otherwise run beside the new one and both would change
  // the state.
  StopAllTasks();
  _view.ClearBattleView();
  _view.InitUI(_model);
  SetStage();
  SetActive(true);
  if (!_isInit) _view.TurnDial();
  StartTask(CoBattle());
}

void QuestBattlePresenter::OnExit() {
  StopAllTasks();
  _view.ClearBattleView();
  if (const Ref<PopupBattleBonus> bonus = Popup::Find<PopupBattleBonus>()) bonus->SetActive(false);
}

// The act's own music comes first, then the quest's for a boss or a normal battle, then the usual
// track. A 0 in the master data means that none is set. Without a quest row the act is not asked
// either.
int QuestBattlePresenter::GetBGM() const {
  const bool isBoss = _model._battleData.EscapeSetting == QuestBattleData::BOSS;
  const int usual = isBoss ? BOSS_BGM : BATTLE_BGM;
  const StructQuest* quest = DBManager::Inst().GetQuest_ID(_model._battleData._questID);
  if (!quest) return usual;
  const StructQuestAct* act = _model.GetAct();
  if (act && act->battle_bgm != 0) return act->battle_bgm;
  const int ofQuest = isBoss ? quest->boss_bgm : quest->battle_bgm;
  return ofQuest != 0 ? ofQuest : usual;
}

void QuestBattlePresenter::SetStage() {
  AssetManager::Inst().LoadPlayAudio(fmt::format("BGM/{}", GetBGM()));
  _view.ResetBackGround();
}

Task QuestBattlePresenter::CoBattle() {
  while (true) {
    co_await RunState();
    // Gives the frame back after each state. Without it, WAITING would spin here forever and the
    // callback that ends it could not run. The loop itself ends only when its task is stopped.
    co_await NextFrame();
  }
}

Task QuestBattlePresenter::RunState() {
  const BattleScenes& scenes = _model._scenes;
  switch (_state) {
    case STATE::BATTLE_CHK0: CheckScene(scenes.QuestBattleStart(), STATE::TURN_RESET); break;
    case STATE::TURN_RESET: return BeginTurn();
    case STATE::TEAM_COMMAND: return CommandTeam();
    case STATE::ACTIVE: return Activate();
    case STATE::MEMBER_COMMAND: return CommandMember();
    case STATE::USE_ITEM: return UseItem();
    case STATE::ACTION: return Act();
    case STATE::CONTINUE: CreateContinue(); break;
    // The three checks follow one another after each move: a scene for the skill, for a fallen
    // combatant, and for a defeated enemy. Each goes on to the next whether or not it has a scene
    // to play.
    case STATE::BATTLE_CHK1: CheckScene(scenes.QuestBattleSkill(_skillParam), STATE::BATTLE_CHK2); break;
    case STATE::BATTLE_CHK2: CheckScene(scenes.QuestBattleDown(_model.GetDeadMan()), STATE::BATTLE_CHK3); break;
    case STATE::BATTLE_CHK3: CheckScene(scenes.QuestBattleDefeat(_model.GetEnemy()), STATE::ACTION_NEXT); break;
    case STATE::ACTION_NEXT: return EndAction();
    case STATE::NONE:
    case STATE::WAITING: break;
  }
  return {};
}

Action<> QuestBattlePresenter::GoTo(STATE state) {
  return {this, [this, state] { _state = state; }};
}

Task QuestBattlePresenter::BeginTurn() {
  // Only the first turn after entering may pass true. The exchange makes all later turns
  // regenerate and save.
  _model.TurnReset(std::exchange(_isInit, false));
  MarkTurnsRunning();
  co_await _view.TurnReset(_prevTurn);
  _view.UpdateGauges();
  ShowTutorialHelp();
  _state = STATE::TEAM_COMMAND;
}

void QuestBattlePresenter::ShowTutorialHelp() {
  const bool isDuringTutorial = UserDataManager::Inst()._user_status->tutorial_scene <= LAST_TUTORIAL_SCENE;
  for (const TutorialHelp& help : TUTORIAL_HELP) {
    // A row must match both the step and whether the tutorial is still running, so the page on the
    // auto function opens only after the tutorial.
    if (help.isDuringTutorial != isDuringTutorial || help.stepID != _model._battleData._stepID) continue;
    if (PopupHelpWindow::IsAlreadyRead(help.page)) continue;
    PopupHelpWindow::Open(help.page, help.title, false);
    _view.StopStrategy();
  }
}

Task QuestBattlePresenter::CommandTeam() {
  const Action<> beginActions{this, [this] {
                                _model.BeginActions();
                                _state = STATE::ACTIVE;
                              }};
  // The view runs beginActions when the team's commands are done. If they are disabled it runs at
  // once, since nothing else would leave this state.
  if (_view.IsPartyCommandEnable) return _view.TeamCommand(beginActions);
  beginActions();
  return {};
}

Task QuestBattlePresenter::Activate() {
  _isCriticalOccurred = false;
  const CombatantPtr active = _model.GetActiveCharacter();
  // With nobody able to act, as when a guest has taken the place, the checks still run so that
  // EndAction can move on to the next combatant.
  if (!active || active->_enemy) {
    if (active) co_await CallEnemyAI(active);
    _state = STATE::BATTLE_CHK1;
    co_return;
  }

  _isResetMemberCommand = true;
  AssetManager::Inst().LoadPlayVoice(active->MODEL_ID, READY_VOICE);
  _state = STATE::MEMBER_COMMAND;
  const QuestPlayerParam& player = *active->_player;
  if (!player.IS_DYNAMIS && player.IsDynamisAvailable()) {
    _view.AutoDynamisOn(*active);
    // Either way the member's command follows: at once without a scene, or after it.
    CheckScene(_model._scenes.QuestBattleDynamis(player.CHARACTER_ID), STATE::MEMBER_COMMAND);
  }
}

Task QuestBattlePresenter::CommandMember() {
  if (!_model.GetActiveCharacter()) {  // A scene has given its place to a guest.
    _state = STATE::BATTLE_CHK1;
    return {};
  }
  const Action<> act{this, [this] {
                       _prevStrategy = _view.Strategy;
                       _state = STATE::ACTION;
                     }};
  // With any strategy but Manual the command is chosen and carried out without waiting for the
  // player.
  if (_view.Strategy != BattleStrategy::Manual) {
    _view.SetAutoCommand();
    act();
    return {};
  }
  const Action<int> onDynamis{this, [this](int characterID) {
                                // The dynamis scene leads back to the same member's command, which
                                // should then continue rather than start afresh.
                                _isResetMemberCommand = false;
                                CheckScene(_model._scenes.QuestBattleDynamis(characterID), STATE::MEMBER_COMMAND);
                              }};
  // The flag returns to true before the view takes over, so a false set by onDynamis lasts for
  // exactly one return to this state. A guest who joins in the scene sets it to true again,
  // because the view has been rebuilt.
  return _view.MemberCommand(act, GoTo(STATE::USE_ITEM), onDynamis, std::exchange(_isResetMemberCommand, true));
}

Task QuestBattlePresenter::UseItem() {
  const int itemID = _view.GetUseItemData();
  const auto action = _model.UseItem(itemID, _view.GetSelectCharacterData());
  // The item could not be used, so the member keeps the turn and chooses again.
  if (!action) {
    _state = STATE::MEMBER_COMMAND;
    co_return;
  }
  _isCriticalOccurred = false;  // An item ends the chain.
  _view.UseItem(*action);
  co_await Seconds(ITEM_REST_TIME);
  CheckScene(_model._scenes.QuestBattleItem(itemID), STATE::BATTLE_CHK1);
}

Task QuestBattlePresenter::Act() {
  _view.ActionInit();
  // Cleared before the motion, so that a critical hit from an earlier action cannot pass the chain
  // on.
  _isCriticalOccurred = false;
  co_await CallPlayerMotion();

  const int chain = _model.CriticalChain();
  // At seven the chain is complete and raises the boost of the next turn. Below that only its
  // display changes.
  if (chain >= MAX_QUEST_CRITICAL_COMPLETE) {
    AssetManager::Inst().LoadPlaySE(AssetPaths::SE_BATTLE_CRITICAL_CHAIN_COMP);
    _view.UpdateBoostRank(QuestBattleData::NEXT_TURN, _model.CriticalChainComplete());
    _view.CallCompleteChain(chain);
  } else {
    _view.UpdateCriticalChain(chain);
  }
  _state = STATE::BATTLE_CHK1;
}

Task QuestBattlePresenter::EndAction() {
  const BattleResult result = _model.IsGameEnd();
  // The chain passes on only while the battle is open and someone is left to take it. Next is not
  // called then, so the turn count stays and the receiver acts within the same turn.
  if (result == BattleResult::Undecided && _isCriticalOccurred && !_model.GetActiveMemberCharacter().empty()) {
    co_await PassChain();
    co_return;
  }
  _isCriticalOccurred = false;
  _view.IsLockStrategy = false;
  if (result != BattleResult::Undecided) {
    co_await Seconds(FINALE_TIME);
    CallStepClear(result);
    co_return;
  }

  _model.Next();
  // Stores the new count and compares the old one with it: from 3 to 4 it is a new turn, from 3 to
  // 3 it is not.
  const bool isNewTurn = std::exchange(_prevTurn, _model._battleData._turnCount) != _model._battleData._turnCount;
  _state = isNewTurn ? STATE::TURN_RESET : STATE::ACTIVE;
  if (isNewTurn && _model.HasSurvivedLongEnough()) CallStepClear(BattleResult::Won);
}

Task QuestBattlePresenter::PassChain() {
  Signal picked;
  _view.CallSelectChainCharacter(_model.GetActiveMemberCharacter(), picked.Raiser());
  // Waits until the view raises the signal, because the selection read below exists only after the
  // player has picked.
  co_await picked;
  _model.PassChainTo(_view.GetSelectCharacterData().at(0));
  _view.UpdatePartyCharaST(*_model.GetActiveCharacter());
  // The state skips Activate, so what Activate would prepare for the new member's command is set
  // here.
  _isResetMemberCommand = true;
  _view.IsLockStrategy = false;
  _state = STATE::MEMBER_COMMAND;
}

void QuestBattlePresenter::CheckScene(BattleScenes::Scene scene, STATE next) {
  if (!scene) {
    _state = next;
    return;
  }
  PlayScene(scene, {this, [this, scene, next] {
                      // The state changes last, so the loop stays idle until the guest is shown
                      // and the battle's music and background are back.
                      if (scene->guest_id != 0) AddGuestEffect();
                      SetStage();
                      _state = next;
                    }});
}

void QuestBattlePresenter::PlayScene(BattleScenes::Scene scene, Action<> then) {
  // Set before the scene is called, so that the loop cannot go on beneath it and a callback that
  // runs at once is not overwritten.
  _state = STATE::WAITING;
  _model.ReflectPlaces();
  MVPManager::Inst().CallScenario(0, _model._contentID, scene->id, _model._isFirst, std::move(then));
}

void QuestBattlePresenter::GuestSaveImmediate() {
  // The characters are brought up to date first, so that the save already contains the guest.
  _model.SetCharacterData();
  _model.BattleDataSave();
}

// `GuestSaveImmediate` has brought the model up to date by now.
void QuestBattlePresenter::AddGuestEffect() {
  // Rebuilding the view must not release or set the lock in the middle of a chain, so its value is
  // carried over.
  const bool isLocked = _view.IsLockStrategy;
  _view.InitUI(_model, true);
  _view.IsLockStrategy = isLocked;
  _isResetMemberCommand = true;
}

}  // namespace VL
