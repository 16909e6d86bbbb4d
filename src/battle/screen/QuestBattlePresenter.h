#pragma once

#include <string>
#include <vector>

#include "app/screen/BPresenter.h"
#include "app/screen/ScreenRoles.h"
#include "battle/rules/QuestBattleModel.h"
#include "battle/screen/QuestBattleView.h"

namespace VL {

class APIRequest;

/// Runs a quest battle: asks the player for commands, the model for outcomes and the view to show them, and reports
/// the end to the server. See docs/battle.md.
class QuestBattlePresenter : public Presenter<QuestBattleModel, QuestBattleView>, public BattleRole {
 public:
  /// A scene has ended, and may have changed the party's guests.
  void GuestSaveImmediate() override;

 private:
  enum class STATE {
    NONE,
    BATTLE_CHK0,  ///< A scene at the start?
    TURN_RESET,
    TEAM_COMMAND,
    ACTIVE,  ///< Whose action is next?
    MEMBER_COMMAND,
    USE_ITEM,
    ACTION,
    CONTINUE,
    BATTLE_CHK1,  ///< A scene for the skill that was used?
    BATTLE_CHK2,  ///< For a member who fell?
    BATTLE_CHK3,  ///< For an enemy who is weakening?
    ACTION_NEXT,
    WAITING,  ///< For a scene, a request or a popup, whose callback sets the next state.
  };

  // The loop: QuestBattlePresenter.cpp.

  void OnEnter(bool first, const ScreenContext& context) override;
  void OnSetData() override;
  void OnExit() override;
  void SetStage();
  int GetBGM() const;
  Task CoBattle();
  Task RunState();
  Action<> GoTo(STATE state);
  Task BeginTurn();
  void ShowTutorialHelp();
  Task CommandTeam();
  Task Activate();
  Task CommandMember();
  Task UseItem();
  Task Act();
  Task EndAction();
  Task PassChain();

  /// Plays the scene, if there is one, and then goes on with `next`.
  void CheckScene(BattleScenes::Scene scene, STATE next);
  void PlayScene(BattleScenes::Scene scene, Action<> then);
  void AddGuestEffect();

  // Playing an action back: QuestBattlePresenterPlayback.cpp.

  Task CallPlayerMotion();
  Task PlaySkill(CombatantPtr member, QuestCommandParam command, int& attackCount);
  Task CallEnemyAI(CombatantPtr enemy);
  Task PlayMotion(std::string motion, Action<> onEffect = {});
  Action<> EffectStarter(const QuestActionParam& action, int effectDetailID);
  Task CoEffect(QuestActionParam action, int effectDetailID);
  /// False if there is nothing to be seen.
  bool StartVisual(int effectID, const QuestActionParam& action, int index, const Action<>& onHit);
  void DamageEffect(const QuestActionParam& action, int index);
  void ShakeCharacter(int id);
  Task FinishAction(CombatantPtr actor);

  // The end of the battle: QuestBattlePresenterEnding.cpp.

  void CallStepClear(BattleResult result);
  void StepClear(BattleResult result);
  void OfferRetryIfRefused(APIRequest& request, const Action<>& retry);
  void OnStepClear(const Json& reply, BattleResult result);
  void CreateResult(const Json& reply);
  void ShowBattleBonus();
  void CreateContinue();
  APIRequest& Continue(int continueType);
  APIRequest& Retire();

  STATE _state = STATE::NONE;
  int _prevTurn = 0;
  /// The critical hits so far, which shift the chance of the next.
  int _criticalCount = 0;
  bool _isCriticalOccurred = false;
  bool _isResetMemberCommand = false;
  /// No turn has begun since the screen was entered.
  bool _isInit = false;
  /// Under which the commands being played were chosen.
  BattleStrategy _prevStrategy = BattleStrategy::Manual;
  /// The commands of the party's latest action.
  Commands _skillParam;
  std::vector<TaskHandle> _effectTasks;
};

}  // namespace VL
