#pragma once

#include <map>
#include <vector>

#include "app/screen/BPresenter.h"
#include "scenario/AutoSettings.h"
#include "scenario/ScenarioModel.h"
#include "scenario/ScenarioView.h"
#include "scenario/TagSettings.h"
#include "scenario/effects/EffectBase.h"

namespace VL {

class PopupDialogSmall;

/// Plays a story scene over the screen that asked for it with `MVPManager::CallScenario`.
class ScenarioPresenter : public Presenter<ScenarioModel, ScenarioView> {
 public:
  void Awake() override;
  void OnEnter(bool first, const ScreenContext& context) override;
  void OnExit() override;

 private:
  using Effects = std::vector<TalkEffect>;

  // ScenarioPresenter.cpp: entering, skipping and leaving.
  void OnSetData() override;
  void ScenarioSkip();
  Task ResumeAtChoice(const ScenarioTalkData* row);
  void ScenarioEnd();
  void Finish();
  Task Close();

  // ScenarioPresenterPlayback.cpp: a row, from its music to the tap that ends it.
  Task ScenarioProcess();
  Task PlayRemainingRows();
  Task PlayRow(const ScenarioTalkData* row);
  void SetHeadLine();
  void SetCharacter(const ScenarioTalkData& row);
  Task LetCharactersAct(const ScenarioTalkData* row, bool isMovie);
  Task ShowMessage(const ScenarioTalkData* row);
  Task WaitTap(bool isMovie, Callback<bool()> tapAction);
  Task WaitToAdvance(bool isMovie, bool hasShownLine);

  // ScenarioPresenterEffects.cpp: the scene effects of a row.
  Effects GetJustEffect(EffectBase::Phase phase, const ScenarioTalkData& row) const;
  void ExecEffects(const Effects& effects, const ScenarioTalkData& row);
  Task WaitEffect(Effects effects);
  void SkipMovie();

  std::map<EEffect, Ref<EffectBase>> GeneralEffect;
  Ref<PopupDialogSmall> _confirmDialog;
  /// Set by the player, by automatic play and by rows that go on by themselves; the tap waits use it up.
  bool _isTap = false;
  AutoSettings _auto;
  TagSettings _tag;
  /// The row playing now, until its message has been shown.
  const ScenarioTalkData* _unspokenRow = nullptr;
  TaskHandle _ieScenario;
  TaskHandle _emotionTapWait;
};

}  // namespace VL
