/*
 * Sets a story scene up, starts it, skips through it and closes it. Awake connects the view's
 * buttons and maps effect IDs to their components, and OnEnter clears what the last scene left.
 * OnSetData starts the playback as _ieScenario, the task that ScenarioSkip stops and may replace.
 * Playing to the end and skipping both lead to Finish, which records and saves the scene and hands
 * over to Close.
 */
#include "scenario/ScenarioPresenter.h"

#include "app/screen/MVPManager.h"
#include "assets/AssetManager.h"
#include "base/Log.h"
#include "engine/Ui.h"
#include "player/UserDataManager.h"

namespace VL {
namespace {

const RegisterComponent<ScenarioPresenter> REGISTRATION("ScenarioPresenter");

// Cleared at the end of a scene and on a skip, since the rows that would have ended them may not
// have played. Each ID needs a component in GeneralEffect, because ScenarioEnd looks it up with
// at().
constexpr EEffect LASTING_EFFECTS[] = {EEffect::SHAKE_X_OFF,      EEffect::BLINK_OFF,
                                       EEffect::FILTER_FRONT_OFF, EEffect::PLAY_ANIMATION_OFF,
                                       EEffect::SCENE_MOTION_OFF, EEffect::MOVIE};

}  // namespace

void ScenarioPresenter::Awake() {
  Presenter::Awake();
  _auto.Load();
  for (EffectBase* effect : GetNode().GetComponentsInChildren<EffectBase>(Hidden::Include)) {
    // One component may serve several IDs. If two claim the same ID, the later one takes it.
    for (const EEffect id : effect->IDs()) GeneralEffect[id] = effect;
  }

  _view.onTap = {this, [this] { _isTap = true; }};
  _view.onSkip = {this, &ScenarioPresenter::ScenarioSkip};
  _view.onAuto = {this, [this](bool isPlay) {
                    _auto.SetPlay(isPlay);
                    _view.ShowAuto(_auto);
                  }};
  _view.onNextSpeed = {this, [this] {
                         _auto.SetNextSpeed();
                         _view.ShowAuto(_auto);
                       }};
}

void ScenarioPresenter::OnEnter(bool first, const ScreenContext& context) {
  // Nothing of the last scene may reach into this one: neither a spare tap nor its end tag.
  _isTap = false;
  _auto.ResetCount();
  _tag = {};
  _view.Reset();
  Presenter::OnEnter(first, context);
}

void ScenarioPresenter::OnExit() {
  _view.Clear();
  AssetManager::Unload();
}

void ScenarioPresenter::OnSetData() {
  _view.SetFirst(_model.IsFirst());
  _view.ShowAuto(_auto);
  for (EffectBase* effect : GetNode().GetComponentsInChildren<EffectBase>()) effect->Init();

  if (_model.Begin()) {
    _ieScenario = StartTask(ScenarioProcess());
  } else {
    LogError(fmt::format("unknown scenario id => {}", _model.ScenarioID()));
    // Closing still runs the OnEnd action, so whoever asked for the scene can go on.
    StartTask(Close());
  }
}

void ScenarioPresenter::ScenarioSkip() {
  // A choice may decide where the quest goes, so it is never skipped.
  if (!_ieScenario || _view.Special().IsChoosing()) return;
  // The playback has to stop before rows are taken below, or both would draw on NextRow. The
  // emotion wait is a task of its own and needs its own stop.
  _ieScenario.Stop();
  _emotionTapWait.Stop();

  // NextRow has already handed this row out, so its message is checked here for a choice or an end
  // tag before moving on.
  const ScenarioTalkData* row = _unspokenRow;
  if (row) _tag.SetTagText(row->message);
  bool hasChoice = row && !_tag.GetSelect().empty();
  while (!hasChoice && !_tag.GetEnd() && (row = _model.NextRow())) {
    _tag.SetTagText(row->message);
    hasChoice = !_tag.GetSelect().empty();
    // Skipped lines still reach the log. The row with the choice is left out, because ShowMessage
    // logs it.
    if (const std::string text = _tag.GetText(false); !hasChoice && !text.empty())
      _view.AddLog(SpeakerNameOf(*row), text);
  }

  if (!hasChoice) return Finish();
  ScenarioEnd();
  // The row is not null here, as hasChoice needs one. Kept in _ieScenario, the resumed playback
  // can be skipped in turn.
  _ieScenario = StartTask(ResumeAtChoice(row));
}

Task ScenarioPresenter::ResumeAtChoice(const ScenarioTalkData* row) {
  // The row that would have lifted a fade may be among those skipped.
  GeneralEffect.at(EEffect::FADEOUT)->Init();
  SetCharacter(*row);
  _view.Balloons().PassTurn();
  co_await ShowMessage(row);
  // Drops a tap made so far, so that it does not dismiss the chosen line at once.
  _isTap = false;
  co_await WaitToAdvance(false, true);
  co_await PlayRemainingRows();
}

void ScenarioPresenter::ScenarioEnd() {
  for (const EEffect id : LASTING_EFFECTS) GeneralEffect.at(id)->Clear();
}

void ScenarioPresenter::Finish() {
  ScenarioEnd();
  if (_model.RecordInQuest()) {
    MVPManager::Inst().QuestBattleDataSave();
    UserDataManager::Inst().UserQuestProgressSave();
  }
  StartTask(Close());
}

Task ScenarioPresenter::Close() {
  // An empty scene is over before the screen has finished opening.
  co_await While([] { return MVPManager::Inst().IsChanging(); });
  MVPManager::Inst().CloseAddonView({this, [this] {
                                       // The caller's action runs last, when this screen has been
                                       // cleared and switched off.
                                       OnExit();
                                       SetActive(false);
                                       _model.OnEnd()();
                                     }});
}

}  // namespace VL
