/*
 * Shows the course of an action: CharacterAction starts the actor's motion, and
 * CharacterActionReceive shows what one effect did to one target. HP and gauges are read from the
 * combatants, which must already hold the outcome, as nothing here subtracts damage or adds
 * healing. The effect type decides whether a number, an escape or fresh status icons appear. When
 * damage has left a target at 0 HP, UpdateNeutral is called to show the fall.
 */
#include "base/Log.h"
#include "battle/command/QBCommand.h"
#include "battle/party/QuestBattleCharaSelect.h"
#include "battle/rules/QuestBattleModel.h"
#include "battle/rules/SkillEffect.h"
#include "battle/screen/QuestBattleView.h"
#include "battle/stage/PartsQuestBattleCanvas.h"
#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "ui/PartsCharacter.h"
#include "ui/PartsNumber.h"

namespace VL {
namespace {

using EValueType = QuestActionParam::EValueType;
using NumberType = PartsNumber::NumberType;

constexpr int STUN_EFFECT = 1002;
constexpr int RAGE_EFFECT = 1003;
constexpr float NUMBER_STAGGER = 0.2f;
constexpr Vec2 NUMBER_STEP{-22, -46};
/// "WEAK" and "CRITICAL" stand this far above their number.
constexpr float LABEL_HEIGHT = 36;
constexpr float NAME_FADE_TIME = 0.2f;
constexpr float NAME_REST_TIME = 0.5f;

void Burst(PartsCharacter& figure, int effectID, int soundID) {
  figure.SetEffect(effectID, true);
  AssetManager::Inst().LoadPlaySE(soundID);
}

bool IsTelling(EValueType quality) { return quality == EValueType::Weak || quality == EValueType::Critical; }

/// The numbers of an action's later effects come later and a little lower, so that all can be read.
void ShowNumber(Node& layer, const PartsCharacter& figure, NumberType color, int value, int effectIndex,
                EValueType quality = EValueType::Normal) {
  const auto rank = static_cast<float>(effectIndex);
  const Ref<PartsNumber> number = PartsNumber::Create(layer, color, value, rank * NUMBER_STAGGER, quality);
  // A labelled number needs a longer step to leave room for its label. For effectIndex 2 a plain
  // number stands at (-44, -92) from the figure and a weak or critical one at (-44, -164), both
  // with a delay of 0.4; effectIndex 0 gives no shift and no delay.
  const Vec2 step = NUMBER_STEP - Vec2{0, IsTelling(quality) ? LABEL_HEIGHT : 0};
  number->GetNode().SetLocalPosition(figure.GetNode().LocalPosition() + step * rank);
}

}  // namespace

// Plays the motion on the dynamis figure if the member is in dynamis and has one, otherwise on the
// ordinary figure. Without a figure it returns false and neither callback is handed on, so a
// caller that waits for onComplete has to check the result.
bool QuestBattleView::CharacterAction(const std::string& mode, Action<> onComplete, Action<> onEffect) {
  QuestCharacterParam& actor = *_model->GetActiveCharacter();
  const Ref<PartsCharacter> dynamis = actor._player && actor._player->IS_DYNAMIS ? GetDynamisModel(actor.ID) : nullptr;
  const Ref<PartsCharacter> figure = dynamis ? dynamis : GetCharacterModel(actor.ID);
  if (!figure) {
    LogError(fmt::format("{} is undefined key.", actor.ID));
    return false;
  }
  // Any mode other than GUARD ends a member's guard. The flag is set before UpdateNeutral, which
  // picks the resting pose from it.
  if (actor._player) actor._player->IS_GUARD = mode == "GUARD";
  figure->SetMode(mode, std::move(onComplete), std::move(onEffect));
  UpdateNeutral(actor);
  return true;
}

void QuestBattleView::EnemyAction() {
  _command->SetBottom(QBCommand::BottomMode::NONE);
  _questBattleCharaSelect->ResetAttackState();
  CloseItemWindow();
}

void QuestBattleView::SetEnemySkillName(const std::string& name) {
  _skillName->SetActive(!name.empty());
  if (name.empty()) return;
  _skillNameText->SetText(name);
  // The previous sequence has to stop first, or its OnComplete would hide the label while the new
  // name is still showing.
  _skillNameTween.Kill();
  _skillNameTween = Tween::Sequence(_skillName)
                        .Append(Tween::Fade(_skillName, 1, NAME_FADE_TIME))
                        .AppendInterval(NAME_REST_TIME)
                        .Append(Tween::Fade(_skillName, 0, NAME_FADE_TIME))
                        .OnComplete(this, [this] { _skillName->SetActive(false); });
}

Node& QuestBattleView::AreaEffectPos(QuestCharacterParam::Side side) const {
  return side == QuestCharacterParam::Side::Enemy ? *_canvas->effectPosRight : *_canvas->effectPosLeft;
}

// Needs a combatant whose figure exists, as the lookup result is used unchecked. An enemy that has
// faded away still has its entry, so its place can be found.
Task QuestBattleView::CameraAction(const QuestCharacterParam& param) {
  return _canvas->ZoomOn(GetCharacterModel(param.ID)->GetNode().LocalPosition());
}

// TARGET, VALUE and VALUE_TYPE are parallel lists, and slot picks the same target in each.
// effectIndex is the effect's place within the action and only staggers the numbers. ESCAPE fades
// an enemy out whatever its HP; for a member it falls through to the status update.
void QuestBattleView::CharacterActionReceive(int effectIndex, const QuestActionParam::Effects& effect,
                                             std::size_t slot) {
  ShowBursts();
  const CombatantPtr target = _model->_battleData.Find(effect.TARGET[slot]);
  const Ref<PartsCharacter> figure = GetCharacterModel(target->ID);
  const ESkillType type{effect.TYPE};
  if (IsDamage(type)) {
    ShowDamage(*target, effect.VALUE[slot], effect.VALUE_TYPE[slot], effectIndex);
  } else if (IsHeal(type)) {
    UpdateHP(*target);
    ShowNumber(*_numberLayer, *figure, NumberType::green, HealAmount(type, effect.VALUE[slot], target->HP_MAX),
               effectIndex);
  } else if (type == ESkillType::ESCAPE && target->_enemy) {
    FadeEnemyAway(target->ID);
  } else {
    UpdateCharacterStatus(target);
  }
}

// Runs for every received effect, but exchange lowers each flag as it is read, so a burst plays
// once even when an action hits several targets.
void QuestBattleView::ShowBursts() {
  for (const CombatantPtr& enemy : _model->GetEnemy()) {
    PartsCharacter& figure = *GetCharacterModel(enemy->ID);
    if (std::exchange(enemy->_enemy->STUN_FIRE, false)) Burst(figure, STUN_EFFECT, AssetPaths::SE_BATTLE_STUN);
    if (std::exchange(enemy->_enemy->RAGE_FIRE, false)) Burst(figure, RAGE_EFFECT, AssetPaths::SE_BATTLE_RAGE);
  }
}

void QuestBattleView::ShowDamage(QuestCharacterParam& target, int value, EValueType quality, int effectIndex) {
  PartsCharacter& figure = *GetCharacterModel(target.ID);
  if (target._player) {
    UpdateHP(target);
    if (_model->CrushSpentDynamis(target)) ShowDynamisCrush(target);
    UpdateDynamisGauge(target);
    // Damage to a member is shown as an ordinary gray number, without a label, whatever the
    // quality of the hit.
    quality = EValueType::Normal;
  } else {
    UpdateEnemyStatusView(target);
  }
  ShowNumber(*_numberLayer, figure, IsTelling(quality) ? NumberType::yellow : NumberType::gray, value, effectIndex,
             quality);
  // Zero damage still shows its number, but the figure doesn't flinch.
  if (value > 0) figure.SetMode("DAMAGE");
  if (target.HP == 0) UpdateNeutral(target);
}

// Dismiss takes the dynamis figure out of the map at once, so UpdateNeutral no longer finds it.
// This differs from switching dynamis off in SetDynamis, which keeps the figure for later.
void QuestBattleView::ShowDynamisCrush(QuestCharacterParam& member) {
  Dismiss(_htPartsDynamis, member.ID);
  Burst(*GetCharacterModel(member.ID), STUN_EFFECT, AssetPaths::SE_BATTLE_DYNAMIS_CLUSH);
  CardOf(member)->SetDynamisMode(false);
  UpdateNeutral(member);
}

}  // namespace VL
