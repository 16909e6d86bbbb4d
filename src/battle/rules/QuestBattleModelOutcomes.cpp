/*
 * Puts a finished action into effect on the combatants. `ActionReflect` goes through each effect's
 * targets, parts damage from everything else, and then awards the party's boost points and takes
 * stock of the front. Burns and poison are built as actions of their own and take the same path.
 * Damage only drains a dynamis gauge; ending the dynamis is left to `CrushSpentDynamis`.
 */
#include <algorithm>
#include <cmath>

#include "battle/rules/BattleID.h"
#include "battle/rules/QuestBattleModel.h"
#include "battle/rules/SkillEffect.h"

namespace VL {
namespace {

using Effects = QuestActionParam::Effects;

constexpr int HIT_POINTS = 10;
constexpr int STUN_POINTS = 50;
// An HP below 0 tells the escaped from the fallen, who have 0: `ChargeBoostPenalties` looks for
// exactly 0, while `CheckActionEnd` passes over both.
constexpr int ESCAPED = -1;

void ApplyOtherThanDamage(QuestCharacterParam& target, const Effects& effect, int value,
                          QuestCharacterParam::Side actorSide) {
  const ESkillType type{effect.TYPE};
  if (type == ESkillType::ESCAPE) target.SetHP(ESCAPED);
  if (type == ESkillType::AILMENT) target.Ailment(actorSide, effect.ELEMENT, value);
  if (IsHeal(type)) target.Heal(HealAmount(type, value, target.HP_MAX));
  if (IsBuff(type)) target.Buff(effect.TYPE, effect.ELEMENT, value, effect.TURN);
}

}  // namespace

QuestCharacterParam& QuestBattleModel::Combatant(int id) const {
  const CombatantPtr combatant = _battleData.Find(id);
  if (!combatant) throw std::runtime_error(fmt::format("nobody has the battle id {}.", id));
  return *combatant;
}

void QuestBattleModel::ActionReflect(const QuestActionParam& action) {
  const Side actorSide = BattleID::IsEnemy(action.ID) ? Side::Enemy : Side::Player;
  bool hasHurt = false;
  bool hasStunned = false;
  for (const Effects& effect : action.EFFECTS) {
    // `VALUE`, `STUN` and `RAGE` run parallel to `TARGET`, so for damage all four need an entry at
    // the same index.
    for (std::size_t i = 0; i < effect.TARGET.size(); ++i) {
      QuestCharacterParam& target = Combatant(effect.TARGET[i]);
      if (IsDamage(ESkillType{effect.TYPE})) {
        hasStunned |= ApplyDamage(target, effect.VALUE[i], effect.STUN[i], effect.RAGE[i]);
        hasHurt |= effect.VALUE[i] > 0;
      } else {
        ApplyOtherThanDamage(target, effect, effect.VALUE[i], actorSide);
      }
    }
  }
  // Points are given per action, not per target: hurting three enemies earns 10, and 60 if a stun
  // began as well. A hit of 0 does not count as hurting.
  if (hasHurt && actorSide == Side::Player) AddPlayerBoostPoint(HIT_POINTS);
  if (hasStunned) AddPlayerBoostPoint(STUN_POINTS);
  RefreshFront();
}

bool QuestBattleModel::ApplyDamage(QuestCharacterParam& target, int value, int stun, int rage) {
  const bool isStunned = target.Damage(value, stun, GetRandom());
  target.Rage(rage, GetRandom());
  if (target._player && target._player->IS_DYNAMIS) {
    // This may take the gauge below 0. The dynamis breaks only when the hit is shown.
    const auto damage = static_cast<float>(value);
    // A hit of 500 costs 25, one of 1500 costs 38 (37.5 rounded up), and the loss levels off at
    // 50. The lower bound of 0 keeps a negative value from filling the gauge.
    target._player->DYNAMIS_GAUGE -= std::max(std::ceil(damage * 50 / (damage + 500)), 0.0f);
  }
  return isStunned;
}

bool QuestBattleModel::CrushSpentDynamis(QuestCharacterParam& combatant) {
  if (!CommandRules::IsDynamisSpent(combatant)) return false;
  combatant._player->SetDynamisCrush(GetRandom());
  return true;
}

std::vector<QuestActionParam> QuestBattleModel::CheckActionEnd(const QuestCharacterParam& combatant) {
  std::vector<QuestActionParam> actions;
  if (combatant.HP <= 0) return actions;
  // Fire and poison each become a separate action, with fire first.
  for (const EEffectElement type : {EEffectElement::FIRE, EEffectElement::POISON}) {
    const QuestAilment* ailment = combatant.GetAilment(ToInt(type));
    if (!ailment) continue;

    // The reference holds only until the next `emplace_back`, so each toll is recorded and applied
    // within its own round.
    QuestActionParam& action = actions.emplace_back();
    action.ACT_TYPE = QuestActionParam::EActionType::Ailment;
    action.ID = combatant.ID;
    Effects& toll = action.EFFECTS.emplace_back();
    toll.TYPE = ToInt(ESkillType::MAGIC);
    toll.ELEMENT = ToInt(type);
    // The toll is a share of the maximum HP, not of what is left: 5 percent of 1250 is 62.5, cut
    // to 62.
    toll.AddTarget(combatant.ID,
                   static_cast<int>(static_cast<float>(combatant.HP_MAX) * static_cast<float>(ailment->VALUE) * 0.01f));
    Record(action);
    ActionReflect(action);
  }
  return actions;
}

}  // namespace VL
