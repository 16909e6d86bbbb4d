#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/screen/BView.h"
#include "battle/rules/CommandRules.h"
#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "player/combat/QuestActionParam.h"
#include "player/combat/Roster.h"

namespace VL {

class EffectButton;
class PartsAttackerCircle;
class PartsCharacter;
class PartsEnemyStatus;
class PartsQuestBattleCanvas;
class PartsQuestCharacter;
class PartsQuestItemSelectWindow;
class QBCommand;
class QBSkillDetail;
class QuestBattleCharaSelect;
class QuestBattleModel;
class QuestBoostTurnParam;
class QuestCriticalChainParam;
class Rig;
class Text;
struct StructSkillQuest;

/// The battle screen: the stage with its figures, and the controls through which the player gives commands. Everything
/// on it is keyed by battle id.
class QuestBattleView : public BView {
 public:
  // Set-up: QuestBattleView.cpp.

  void Bind(Binder& children) override;
  void Init(BPresenter& presenter) override;
  /// Shows the model's battle, which it keeps until `ClearBattleView`. With `reload` a newcomer's figure fades in.
  void InitUI(QuestBattleModel& model, bool reload = false);
  void ResetBackGround();
  void ClearBattleView();

  // The phases of a turn: QuestBattleViewPhases.cpp. One that ends without calling back is to be run again.

  Task TurnReset(int turn);
  /// Brings the dial round to the present turn.
  void TurnDial();
  Task TeamCommand(Action<> battleCB);
  /// `dynamisCB` gets the character's id when it has switched its dynamis on, and 0 when off. Without `isReset` the
  /// input goes on from where it was.
  Task MemberCommand(Action<> commandCB, Action<> itemCB, Action<int> dynamisCB, bool isReset);
  void ActionInit();
  /// Lets the player pick who takes the chain's next link; see `GetSelectCharacterData`.
  void CallSelectChainCharacter(const std::vector<int>& activePartyIDList, Action<> selectCharaAction);

  // Automatic play: QuestBattleViewStrategy.cpp.

  void StopStrategy();
  void SetAutoCommand();
  void AutoDynamisOn(QuestCharacterParam& member);

  // The skill and item windows: QuestBattleViewWindows.cpp.

  int GetUseItemData();
  /// The battle ids of the selected cards.
  std::vector<int> GetSelectCharacterData() const;
  void UseItem(const QuestActionParam& actionParam);

  // The figures: QuestBattleViewStage.cpp.

  /// Empty for someone who is not on the stage.
  Ref<PartsCharacter> GetCharacterModel(int id) const;
  /// Poses a figure as its combatant's state asks, and lets it fall or rise.
  void UpdateNeutral(QuestCharacterParam& combatant);
  void AilmentEffect(QuestCharacterParam& combatant);
  /// Whether the combatant is down and has been shown to fall.
  bool IsDead(const QuestCharacterParam& combatant) const;

  // Playing actions back: QuestBattleViewPlayback.cpp.

  /// The active combatant's motion. False, and no callback, if it has no figure.
  bool CharacterAction(const std::string& mode, Action<> onComplete, Action<> onEffect = {});
  void EnemyAction();
  void SetEnemySkillName(const std::string& name);
  /// Shows what an effect did to the target in one of its slots.
  void CharacterActionReceive(int effectIndex, const QuestActionParam::Effects& effect, std::size_t slot);
  /// Where an effect on the whole of that side goes.
  Node& AreaEffectPos(QuestCharacterParam::Side side) const;
  /// Zooms the field in on a combatant, and back.
  Task CameraAction(const QuestCharacterParam& param);

  // Gauges and signs: QuestBattleViewStatus.cpp.

  void UpdatePartyCharaST(const QuestCharacterParam& member);
  void UpdateTensionSign(const QuestCharacterParam& member);
  /// Every gauge of every combatant.
  void UpdateGauges();
  void UpdateCriticalChain(int chain);
  void CallCompleteChain(int chain);
  void UpdateBoostRank(int index, const std::optional<BoostTurnParam>& boostData);

  /// What the acting member has been told to do.
  Commands QuestCommandParamList;
  /// Whether each turn begins with a command for the whole party.
  bool IsPartyCommandEnable = false;
  BattleStrategy Strategy = BattleStrategy::Manual;
  bool IsLockStrategy = false;

 private:
  using Figures = std::map<int, Ref<PartsCharacter>>;
  using TargetReport = Action<const QuestCommandParam::Targets&, bool>;
  struct TargetChoice;

  void InitCommandBar();
  void CreateEnemy(const QuestCharacterParam& enemy, Vec2 position);
  void OpenStatusPopup(int id);

  Task ChangeParty(Action<> battleCB);
  void OfferEscape();
  void LeaveStage();
  void ResetMemberInput(QuestCharacterParam& member);
  void SetActionWindow(const QuestCharacterParam& member);
  void Spend(QuestCharacterParam& member, int totalST, int orgTotalST);
  void SetDynamis(QuestCharacterParam& member, bool isOn);

  void TogglePartyCommand();
  void UpdatePartyCommandEnable();
  void ToggleStrategy(BattleStrategy strategy);
  void SetStrategy(bool isChange);
  void LoadSwitches();

  // Targets: QuestBattleViewTargeting.cpp.
  void InitTargetIcons();
  void ChooseEnemyTarget(int id);
  void SelectEnemyTarget();
  void SetEnemyTargetIconAlive(int id, bool isDead);
  std::string TargetIconPath(int id) const;
  Task WaitSelectTarget(const StructSkillQuest* skill, bool isSelect, TargetReport report);
  /// Nothing when the player must choose.
  std::optional<std::vector<int>> FixedTargets(ETarget target, int count);
  void BeginAllyChoice(const std::shared_ptr<TargetChoice>& choice);

  void InitSkillSlots(const QuestCharacterParam& member);
  void OpenSkillSlots();
  void TakeSkillPicks();
  void UpdateItemWindow(bool isOpen);
  void OfferItemTargets(bool isItemSelect);
  void CloseItemWindow();
  void RaiseParty(float height, bool isSelectReset);
  void LowerParty();

  void CreateSkeletonModel(bool reload);
  /// `before` is the front row as it was.
  void ChangeSkeletonModel(const Roster& before);
  Ref<PartsCharacter> PlaceMember(const QuestCharacterParam& member);
  static Vec2 PositionOf(const QuestCharacterParam& member);
  static void Place(PartsCharacter& figure, Vec2 position);
  void ShowDynamisModel(const QuestCharacterParam& member);
  Ref<PartsCharacter> GetDynamisModel(int id) const;
  void DismissMember(int id);
  static void Dismiss(Figures& figures, int id);
  void PoseMember(QuestCharacterParam& member, PartsCharacter& figure);
  void PoseEnemy(const QuestCharacterParam& enemy, PartsCharacter& figure);
  void ShowEnemyDeath(const QuestCharacterParam& enemy, PartsCharacter& figure);
  void FadeEnemyAway(int id);

  void ShowBursts();
  void ShowDamage(QuestCharacterParam& target, int value, QuestActionParam::EValueType quality, int effectIndex);
  void ShowDynamisCrush(QuestCharacterParam& member);

  Ref<PartsQuestCharacter> CardOf(const QuestCharacterParam& member) const;
  void UpdateHP(const QuestCharacterParam& combatant);
  void UpdatePartyCharaHP(const QuestCharacterParam& member);
  void UpdateDynamisGauge(const QuestCharacterParam& member);
  void UpdateEnemyStatusView(const QuestCharacterParam& enemy);
  void UpdateCharacterStatus(const CombatantPtr& combatant);
  /// Has a long press on the member's card open its status.
  void UpdateCharacterAction(const QuestCharacterParam& member);
  void UpdatePartyDetail();

  static constexpr float FIGURE_FADE_TIME = 0.4f;

  Ref<QuestBattleModel> _model;

  Ref<PartsQuestBattleCanvas> _canvas;
  Ref<Node> _battleFrontUI;
  Ref<Node> _numberLayer;
  Ref<QuestBoostTurnParam> _questBoostTurn;
  Ref<QuestCriticalChainParam> _criticalChain;
  Ref<Node> _skillName;
  Ref<Text> _skillNameText;
  Ref<EffectButton> _normalButton;
  Ref<EffectButton> _specialButton;
  Ref<Rig> _skeltonAnim;
  Ref<EffectButton> _partyCommandEnableButton;
  Ref<Text> _partyTitleText;
  Ref<Text> _partyEnableText;
  std::array<Ref<EffectButton>, 3> _targetIcons;
  Ref<QBCommand> _command;
  Ref<QuestBattleCharaSelect> _questBattleCharaSelect;
  Ref<QBSkillDetail> _skillDetail;
  Ref<Node> _itemSelectWindowBase;
  Ref<PartsQuestItemSelectWindow> _itemSelectWindow;
  Ref<PartsAttackerCircle> _attackerCircle;

  Figures _htPartsParty;
  Figures _htPartsDynamis;
  Figures _htPartsEnemy;
  std::map<int, Ref<PartsEnemyStatus>> _partsEnemyStatusDic;
  std::map<int, Ref<Node>> _enemyTargetMark;
  /// Who has been shown to fall or flee. The pose does not tell, because a stunned enemy lies down too.
  std::set<int> _fallen;
  /// The battle id of the enemy that single attacks go for.
  int _targetIndex = 0;
  Tween _skillNameTween;
};

}  // namespace VL
