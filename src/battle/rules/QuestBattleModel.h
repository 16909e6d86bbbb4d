#pragma once

#include <optional>
#include <span>
#include <vector>

#include "app/screen/BModel.h"
#include "base/Random.h"
#include "battle/rules/BattleScenes.h"
#include "battle/rules/CommandRules.h"
#include "battle/rules/QuestBattleData.h"
#include "battle/rules/battle_log.h"

namespace VL {

enum class QuestPhase;
struct SkillEffect;
struct StructEnemyGroup;
struct StructEnemySkill;
struct StructQuestAct;

namespace API {
struct user_quest_progress;
}

/// The numbers are those that the server is told.
enum class BattleResult { Undecided, Won, Lost };

/// A quest battle's state and rules. It needs the master data and the player's store, but no screen. Every outcome is
/// decided and applied when it is asked for; the screen plays the finished record back. See docs/battle.md.
class QuestBattleModel : public BModel {
 public:
  using Side = QuestCharacterParam::Side;

  /// Draws from the game's own generator.
  QuestBattleModel() = default;
  explicit QuestBattleModel(RandomSource& random) : _random(&random) {}

  // Set-up and roster: QuestBattleModel.cpp.

  void SetData(bool first, const ScreenContext& context) override;
  void Dispose() override {}
  /// Builds a fresh battle for the current step of the quest in progress. False if the step has no enemy group.
  bool SetUp();
  /// Brings the party in line with the quest in progress. Those who are in the battle already only change places.
  void SetCharacterData();
  /// Tells the quest in progress where the members stand now, so that a guest takes the right one's place.
  void ReflectPlaces() const;
  void BattleDataSave() const;
  /// Replaces every combatant. False, with nothing changed, when no battle of this step is saved.
  bool BattleDataLoad();
  static void BattleDataClear();
  /// For when a reply has replaced the record of the quest: gives it back what only the client knew, and saves it.
  static void SettleProgress(const API::user_quest_progress& before, QuestPhase phase);
  /// The same after an escape, where the server says how the quest goes on.
  static void SettleEscape(const API::user_quest_progress& before);
  /// The settings of the step, if it has any.
  const StructQuestAct* GetAct() const;

  const Roster& GetAllCharacter() const { return _battleData._htChara; }
  /// The front row, in slot order. Like the next two it includes the fallen.
  Roster GetMemberCharacter() const;
  Roster GetSubCharacter() const;
  Roster GetEnemy() const;
  /// Who has fallen since the last call. Nobody is reported twice.
  Roster GetDeadMan();
  /// Two members exchange places, and keep their ids.
  void MemberSort(int partyCategory1, int slotNo1, int partyCategory2, int slotNo2);
  /// The `EBoxRank` of the drop that the server has rolled for an enemy; 0 for none.
  static int GetBoxRank(int id);
  /// Those of the defeated enemies.
  std::vector<int> GetBoxRanks() const;

  // Turns: QuestBattleModelTurns.cpp.

  /// Boosts fire; and unless this is the first turn since entering, ST returns, effects run down and the battle is
  /// saved.
  QuestActionParam TurnReset(bool isInit);
  /// Puts everyone at the front in order, fastest first.
  void InitTurn();
  /// Makes the order anew and goes to the first who is able to act.
  void BeginActions();
  /// Goes on to the next who is able to act, or to a new turn. False once the battle is over.
  bool Next();
  BattleResult IsGameEnd() const;
  /// Some steps are won by living through a number of turns.
  bool HasSurvivedLongEnough() const;
  /// Null when nobody is left to act.
  CombatantPtr GetActiveCharacter() const;
  void AddSetMemberLog();

  /// The critical actions of this turn.
  int CriticalChain() const { return static_cast<int>(_criticalCharaIDList.size()); }
  /// The members who may take the chain's next link.
  std::vector<int> GetActiveMemberCharacter() const;
  /// The member acts next, even if it has acted in this turn, and gains some ST.
  void PassChainTo(int id);
  void ResetCritical() { _criticalCharaIDList.clear(); }
  void AddTensionForActiveCharacter(int upTension);

  // Boosts: QuestBattleModelBoosts.cpp.

  void AddPlayerBoostPoint(int pt);
  void AddEnemyBoostPoint(int pt) { _battleData._enemyBoostRank += pt; }
  /// The party loses points for a member who is seen to be down, or out of dynamis.
  void ChargeBoostPenalties(const QuestCharacterParam& target);
  /// The reward of a completed chain: rolls the next turn's boost anew, and gives it.
  std::optional<BoostTurnParam> CriticalChainComplete();
  /// The strongest boost of a kind that is in force for a side.
  float GetBoostValue(Side side, EBoostTurnEffectType type) const;

  // The party's actions: QuestBattleModelActions.cpp.

  /// Pays for commands that the player has chosen.
  void SpendCommands(QuestCharacterParam& member, const CommandRules::Plan& plan);
  /// Chooses commands for a member, and pays for them.
  Commands SpendAutoCommands(QuestCharacterParam& member, BattleStrategy strategy);
  QuestActionParam PlayerAction(int skillID, int memberID, const QuestCommandParam::Targets& targets, bool isCritical);
  /// Nothing for an item that does not exist or is used up.
  std::optional<QuestActionParam> UseItem(int itemID, const std::vector<int>& tgtList);
  /// Puts the whole party back on its feet, and saves the battle.
  QuestActionParam ContinueRecover();

  // The enemies' actions: QuestBattleModelEnemies.cpp.

  /// Draws this turn's skills from the enemy's deck. Nothing if it has no deck.
  std::optional<std::vector<const StructEnemySkill*>> EnemyAction(QuestCharacterParam& enemy);
  /// The active enemy uses a skill.
  QuestActionParam EnemySkill(const StructEnemySkill& skill);

  // Targets and outcomes: QuestBattleModelTargets.cpp, QuestBattleModelValues.cpp, QuestBattleModelOutcomes.cpp.

  /// Whom an effect reaches; nothing for one that shares the first effect's targets. `chosen` counts for a single
  /// target.
  std::optional<Roster> SetSkillTarget(const QuestCharacterParam& actor, const SkillEffect& effect,
                                       const std::vector<int>& chosen = {});
  /// What each of them receives.
  QuestActionParam::Effects SetSkillDetail(const QuestCharacterParam& actor, const Roster& targets,
                                           const SkillEffect& effect, bool isCritical = false);
  /// Applies an action to its targets.
  void ActionReflect(const QuestActionParam& action);
  /// Burns and poison take their toll once their bearer has acted.
  std::vector<QuestActionParam> CheckActionEnd(const QuestCharacterParam& combatant);
  /// Breaks the dynamis of a member whose gauge has been emptied. Whether it did.
  bool CrushSpentDynamis(QuestCharacterParam& combatant);

  RandomSource& GetRandom() const { return _random ? *_random : Random::Inst(); }

  QuestBattleData _battleData;
  API::battle_log _battleLog;
  BattleScenes _scenes;
  int _contentID = 0;     ///< The quest's `EContentClass`.
  bool _isFirst = false;  ///< The step is played for the first time.
  Action<> onBoostPointGained;
  /// Takes the place of `_onSetData` when there is no battle to set up.
  Action<> onSetUpFailed;

 private:
  Roster GetRow(int category) const;
  int FreeMemberID(int preferred) const;
  void SetEnemyGroupData(const StructEnemyGroup& group);
  void SetEnemyData(int id, int enemyID, int eap);

  /// Takes stock of who is standing at the front.
  void RefreshFront();
  /// For a member whose dynamis has broken, this uses one of the turns to sit out.
  bool LosesTurn(int id);
  void SkipUnable();
  void RegenerateST(QuestCharacterParam& member) const;
  void Record(const QuestActionParam& action) { _battleLog.AddAction(_battleData._turnCount, action); }

  void FillBoostWindow();
  void AdvanceBoostWindow();
  void FireBoosts();
  void CallBoostEvent(const BoostTurnParam& boost);

  Roster GetTargetPool(const QuestCharacterParam& actor, ETarget target) const;
  Roster Shuffle(int num, Roster pool);
  /// Works out every effect for which `choices` has an entry, before any of them is applied.
  void AddEffects(QuestActionParam& action, std::span<const SkillEffect> effects,
                  const QuestCommandParam::Targets& choices, bool isCritical);
  /// Attacking feeds an enemy's own rage.
  void RageCheck(QuestCharacterParam& enemy, const SkillEffect& effect);

  void AddDamage(QuestActionParam::Effects& result, const QuestCharacterParam& actor, QuestCharacterParam& target,
                 const SkillEffect& effect, bool isCritical);
  void AddAilment(QuestActionParam::Effects& result, const QuestCharacterParam& actor,
                  const QuestCharacterParam& target, int ailmentID);

  /// Throws for an id that nobody has.
  QuestCharacterParam& Combatant(int id) const;
  /// Whether a stun began.
  bool ApplyDamage(QuestCharacterParam& target, int value, int stun, int rage);

  RandomSource* _random = nullptr;
  std::vector<int> _criticalCharaIDList;
};

}  // namespace VL
