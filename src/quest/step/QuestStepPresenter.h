#pragma once

#include "app/screen/BPresenter.h"
#include "quest/step/QuestStepModel.h"
#include "quest/step/QuestStepView.h"

namespace VL {

/// Plays one act on its step map. It saves its phase in the progress record as it goes, and every entry, after a battle
/// or a relaunch, resumes from there.
class QuestStepPresenter : public Presenter<QuestStepModel, QuestStepView> {
 public:
  /// The four checks are for the act's opening scene, a step's opening and closing scenes, and the act's result.
  enum class STATE {
    QUEST_CHK0,
    ROUTE_ON,
    QUEST_CHK1,
    COMMAND,
    MOVE,
    EVENT,
    EVENT_WAIT,
    STEP_CLEAR,
    QUEST_CHK2,
    QUEST_CHK3,
    ITEM,
    WAITING
  };

  void OnExit() override { _routine.Stop(); }

 private:
  void OnSetData() override;
  STATE Resume();
  STATE ResumeAfterScene();
  STATE ResumeAtRoutes();

  Task CoStep();
  Task OpenAct();
  void ShowRoutes();
  void OnStepChosen(int stepID);
  Task Move();
  void OpenStep();
  void StartEvent();
  void ClearStep();
  void OnStepCleared(const Json& reply);
  void CloseStep();
  Task UseItem();

  /// Shows what a scene may have changed, saves the phase, and goes on.
  void AfterScene(QuestPhase phase, STATE next);
  void RebuildParty();
  int GetBGM() const;
  void PlayBGM() const;

  STATE _state = STATE::WAITING;
  /// The step being played or chosen, or `END_OF_ACT`.
  int _next_step_id = 0;
  TaskHandle _routine;
};

}  // namespace VL
