/*
 * Plays on the stage what the model has already worked out for the party's commands and the
 * enemies' skills. For each action the model gives the outcome, the motion starts, and the
 * motion's cue starts a separate task that shows the visuals and, as they hit, the damage. Effects
 * thus run beside the motions, and the next command may begin while earlier ones are still flying.
 * FinishAction gathers these tasks through `_effectTasks` before the action counts as over, so it
 * has to come after the last motion.
 */
#include "battle/rules/SkillEffect.h"
#include "battle/screen/QuestBattlePresenter.h"
#include "engine/Ui.h"
#include "engine/rig/RigMotion.h"
#include "master/DBManager.h"
#include "master/formulas/BattleFormulas.h"
#include "player/RequiredRow.h"
#include "ui/PartsCharacter.h"

namespace VL {
namespace {

/// A motion or an effect that never reports back does not hold the battle up for longer.
constexpr int PATIENCE_FRAMES = 15 * 60;
// In seconds: how long the tolls at the end of an action stay in view before play goes on.
constexpr float AILMENT_REST_TIME = 0.5f;
// The normal attacks of one action use these in turn; after the third, the skill's own motion is
// used.
constexpr EPlayerMotion ATTACK_MOTIONS[] = {EPlayerMotion::ATTACK, EPlayerMotion::ATTACK2, EPlayerMotion::ATTACK3};

// Starts at 1; the number itself is handed to LoadPlayVoice.
enum Voice { ATTACK_VOICE = 1, DYNAMIS_ATTACK_VOICE, SKILL_VOICE, UNIQUE_VOICE, SUPPORT_VOICE };

// The order of the tests decides. A normal attack never gets the unique voice, even with
// `unique_flag` set, and dynamis matters for normal attacks only. Categories not named here fall
// back to ATTACK_VOICE.
Voice VoiceOf(const StructSkillQuest& skill, bool isDynamis) {
  if (ExStructSkillQuest::IsNormalAttack(skill)) return isDynamis ? DYNAMIS_ATTACK_VOICE : ATTACK_VOICE;
  if (skill.unique_flag == 1) return UNIQUE_VOICE;
  if (skill.category == EQuestSkillCategory::SUPPORT) return SUPPORT_VOICE;
  return skill.category == EQuestSkillCategory::SP_ATTACK ? SKILL_VOICE : ATTACK_VOICE;
}

/// 0 for an effect that has none.
int VisualOf(int effectDetailID, int index) {
  // A row holds three visuals, so `index` must be 0 to 2; at() throws beyond that. A missing row
  // gives 0, and the effect is then shown without a visual.
  const auto* detail = DBManager::Inst().GetSkillQuestEffectDetail_ID(effectDetailID);
  return detail ? std::array{detail->effect_id_1, detail->effect_id_2, detail->effect_id_3}.at(index) : 0;
}

// Each call has its own count from 0. With a limit of 900 the wait ends at the 901st check that
// still finds nothing, and the caller carries on as if it were over.
Until Patiently(std::function<bool()> isOver) {
  return Until([isOver = std::move(isOver), frames = 0]() mutable { return isOver() || ++frames > PATIENCE_FRAMES; });
}

}  // namespace

Task QuestBattlePresenter::CallPlayerMotion() {
  const CombatantPtr member = _model.GetActiveCharacter();
  // Copied, because the loop is suspended during every command and must not depend on the view's
  // list staying as it is.
  _skillParam = _view.QuestCommandParamList;
  int attackCount = 0;
  for (const QuestCommandParam& command : _skillParam) {
    // A guard is a motion and nothing more: it asks the model for no outcome and does not advance
    // `attackCount`.
    co_await (command.SKILL_ID == QuestCommandParam::GUARD ? PlayMotion("GUARD")
                                                           : PlaySkill(member, command, attackCount));
  }
  co_await FinishAction(member);
}

// `member` and `command` are taken by value so that they last while the coroutine is suspended.
// `attackCount` may be a reference, because CallPlayerMotion waits for this task and keeps the
// variable alive.
Task QuestBattlePresenter::PlaySkill(CombatantPtr member, QuestCommandParam command, int& attackCount) {
  const int skillID = command.SKILL_ID;
  const StructSkillQuest& skill =
      RequiredRow(DBManager::Inst().GetSkillQuest_skillID(skillID), "m_skill_quest", skillID);
  QuestPlayerParam& player = *member->_player;
  const bool isAttack = ExStructSkillQuest::IsNormalAttack(skill);
  // The count moves only when a normal attack takes a motion from the table. Attack, skill, attack
  // gives ATTACK, the skill's motion, ATTACK2; a fourth normal attack finds the count at 3 and
  // uses `skill.motion`.
  const EPlayerMotion motion = isAttack && attackCount < std::ssize(ATTACK_MOTIONS) ? ATTACK_MOTIONS[attackCount++]
                                                                                    : EPlayerMotion{skill.motion};
  AssetManager::Inst().LoadPlayVoice(member->MODEL_ID, VoiceOf(skill, player.IS_DYNAMIS));

  // The roll stands last, so it is made only for a normal attack under manual play with no
  // critical hit yet. Once one has occurred, the flag stops further rolls.
  const bool isCritical = isAttack && !_isCriticalOccurred && _prevStrategy == BattleStrategy::Manual &&
                          CommandRules::RollCritical(player, _criticalCount, _model.GetRandom());
  if (isCritical) {
    AssetManager::Inst().LoadPlaySE(AssetPaths::SE_BATTLE_CRITICAL_CHAIN);
    _isCriticalOccurred = true;
    _view.IsLockStrategy = true;
  }

  // The outcome is settled in the model before anything is seen, so a target's HP may already be 0
  // while the blow is still in the air.
  const QuestActionParam attack = _model.PlayerAction(skillID, member->ID, command.TARGET, isCritical);
  co_await PlayMotion(PartsCharacter::MotionName(motion), EffectStarter(attack, skill.skill_quest_effect_detail_id));

  if (isCritical) _criticalCount = CommandRules::SettleCritical(player, _criticalCount);
  // While a critical chain is running the tension is not added here, though the sign is redrawn
  // either way.
  if (_model.CriticalChain() == 0) _model.AddTensionForActiveCharacter(attack.UP_TENSION);
  _view.UpdateTensionSign(*member);
}

Task QuestBattlePresenter::CallEnemyAI(CombatantPtr enemy) {
  _view.EnemyAction();
  const auto skills = _model.EnemyAction(*enemy);
  // Without a list the enemy's action ends here and FinishAction is skipped; an empty list would
  // still go through it.
  if (!skills) co_return;
  for (const StructEnemySkill* skill : *skills) {
    if (enemy->HP <= 0) break;  // It has fled.
    const QuestActionParam result = _model.EnemySkill(*skill);
    if (!result.NAME.empty()) _view.SetEnemySkillName(result.NAME);
    co_await PlayMotion(PartsCharacter::MotionName(EEnemyMotion{skill->motion}),
                        EffectStarter(result, skill->skill_quest_effect_detail_id));
  }
  co_await FinishAction(enemy);
}

Task QuestBattlePresenter::PlayMotion(std::string motion, Action<> onEffect) {
  Signal complete;
  // The second test starts the motion. If there is no motion or no figure, no cue would ever come,
  // so the effect is started directly and its result is still shown.
  if (!motion.empty() && _view.CharacterAction(motion, complete.Raiser(), onEffect)) {
    co_await Patiently([&] { return complete.IsRaised(); });
  } else {
    onEffect();
  }
}

// Copies the action into the callback, which fires later, during the motion. The task is kept so
// that FinishAction can wait for it.
Action<> QuestBattlePresenter::EffectStarter(const QuestActionParam& action, int effectDetailID) {
  return {this, [=, this] { _effectTasks.push_back(StartTask(CoEffect(action, effectDetailID))); }};
}

Task QuestBattlePresenter::CoEffect(QuestActionParam action, int effectDetailID) {
  // The hit callback is tied to this object, since it refers to locals of this coroutine.
  Signal playing;
  std::vector<int> waiting;
  const auto hasAllHit = [&] { return waiting.empty(); };
  for (int index = 0; index < std::ssize(action.EFFECTS); ++index) {
    // Each target's visual reports its hit; the first report shows them all.
    const Action<> onHit{&playing, [&, index] {
                           if (std::erase(waiting, index) > 0) DamageEffect(action, index);
                         }};
    if (StartVisual(VisualOf(effectDetailID, index), action, index, onHit)) {
      waiting.push_back(index);
    } else {
      // An effect without a visual waits for the earlier hits, which keeps the results in order.
      // If effects 0 and 1 have visuals and 2 has none, `waiting` holds 0 and 1, and 2 is shown
      // when both have landed.
      co_await Patiently(hasAllHit);
      DamageEffect(action, index);
    }
    co_await NextFrame();
  }
  co_await Patiently(hasAllHit);
}

bool QuestBattlePresenter::StartVisual(int effectID, const QuestActionParam& action, int index, const Action<>& onHit) {
  const std::vector<int>& targets = action.EFFECTS[index].TARGET;
  // False tells CoEffect to show the result itself. The test for empty targets also protects
  // `targets[0]` below.
  if (effectID == 0 || targets.empty()) return false;
  // The hit can be reported by the "damage" event or by the bare `onHit` passed beside it.
  // Whichever comes first counts, because CoEffect strikes the index off its list.
  const PartsEffect::EventAction onEvent{this, [onHit](const RigEvent& event) {
                                           if (event.name == "damage") onHit();
                                         }};
  if (PartsEffect::IsArea(effectID)) {
    // It goes where its targets are, which for a heal is the actor's own side.
    PartsEffect::Create(effectID, onHit, onEvent)
        ->SetParent(_view.AreaEffectPos(_model._battleData.Find(targets[0])->SIDE));
  } else {
    for (const int id : targets) _view.GetCharacterModel(id)->SetEffect(effectID, true, onHit, onEvent);
  }
  return true;
}

void QuestBattlePresenter::DamageEffect(const QuestActionParam& action, int index) {
  const QuestActionParam::Effects& effect = action.EFFECTS[index];
  // TARGET and VALUE run in parallel: one slot is one target and what was done to it.
  for (std::size_t slot = 0; slot < effect.TARGET.size(); ++slot) {
    if (effect.VALUE[slot] == 0 && action.ACT_TYPE != QuestActionParam::EActionType::Enemy) {
      _view.CharacterActionReceive(index, effect, slot);
      continue;
    }
    QuestCharacterParam& target = *_model._battleData.Find(effect.TARGET[slot]);
    if (IsDamage(ESkillType{effect.TYPE})) ShakeCharacter(target.ID);
    _model.ChargeBoostPenalties(target);
    // Asked before UpdateNeutral, which lets the target fall. The first hit shown on someone with
    // 0 HP thus still brings the fall and its number, and later hits on the fallen show neither.
    if (!_view.IsDead(target)) {
      _view.UpdateNeutral(target);
      _view.CharacterActionReceive(index, effect, slot);
    }
    if (effect.TYPE == ESkillType::AILMENT) _view.AilmentEffect(target);
  }
}

void QuestBattlePresenter::ShakeCharacter(int id) {
  const Ref<PartsCharacter> figure = _view.GetCharacterModel(id);
  Tween::KillMotion(figure, true);  // Or it would come to rest wherever the last shake had got to.
  Tween::Shake(figure, {10, 2}, 1);
}

Task QuestBattlePresenter::FinishAction(CombatantPtr actor) {
  // A dynamis breaks only when the hit is shown, and whoever acts next must find it broken.
  for (const TaskHandle& effects : std::exchange(_effectTasks, {})) co_await effects;
  // Once the battle is decided, nobody pays a toll for the action.
  if (_model.IsGameEnd() != BattleResult::Undecided) co_return;

  const std::vector<QuestActionParam> tolls = _model.CheckActionEnd(*actor);
  // Each toll must carry at least one effect with one target, as only the first of each is shown.
  for (const QuestActionParam& toll : tolls) _view.CharacterActionReceive(0, toll.EFFECTS.front(), 0);
  if (!tolls.empty()) co_await Seconds(AILMENT_REST_TIME);
}

}  // namespace VL
