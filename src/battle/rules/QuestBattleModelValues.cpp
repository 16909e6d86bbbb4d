/*
 * Computes what a skill effect does to its targets. SetSkillDetail sends every target through the
 * branch for the effect's type and collects the numbers in one Effects record, which it returns.
 * Affinity pairs the actor's elemental attack with the target's defense for both damage and
 * ailments. Applying the damage is not done here, but AddDamage does lower the hate of a party
 * member who is hit. Random numbers are drawn target by target, so the order of targets and draws
 * affects the outcome.
 */
#include <algorithm>
#include <cmath>

#include "battle/rules/QuestBattleModel.h"
#include "battle/rules/SkillEffect.h"
#include "master/DBManager.h"
#include "player/RequiredRow.h"
#include "player/StatusCalclator.h"

// The order of the operations matters: every step rounds to single precision.
namespace VL {
namespace {

using Effects = QuestActionParam::Effects;
using EValueType = QuestActionParam::EValueType;
using SupportType = QuestCharacterParam::SupportType;

constexpr float SKILL_WEIGHT = 0.02f;
constexpr float STUN_WEIGHT = 0.02f;
constexpr float GUARD = 0.5f;
constexpr float DYNAMIS_GUARD = 0.15f;
constexpr float HATE_KEPT_WHEN_HIT = 0.85f;

/// What an element means to the one who uses it and to the one who is hit.
struct Affinity {
  Affinity(const QuestCharacterParam& actor, const QuestCharacterParam& target, int element)
      : bonus(actor.GetElement(element, SupportType::ATTACK)),
        resistance(target.GetElement(element, SupportType::DEFENSE)),
        dynamisBonus(actor.GetDynamisElement(element)),
        dynamisResistance(target.GetDynamisElement(element)) {}

  float bonus;
  float resistance;
  float dynamisBonus;
  float dynamisResistance;
};

float PlainDamage(const QuestCharacterParam& actor, const QuestCharacterParam& target, const SkillEffect& effect,
                  const Affinity& affinity) {
  const float base = effect.type == ESkillType::ATTACK
                         ? StatusCalclator::GetBaseDamage(actor.GetAtk(), target.GetDef())
                         : StatusCalclator::GetBaseDamage(actor.GetMAtk(), target.GetMDef());
  // The base is raised to 1 before the skill multiplies it, so a defense far above the attack
  // cannot wipe out or reverse the damage.
  return std::max(base, 1.0f) * StatusCalclator::GetAttackSkillValue(static_cast<float>(effect.value), affinity.bonus,
                                                                     affinity.resistance, affinity.dynamisBonus,
                                                                     affinity.dynamisResistance, SKILL_WEIGHT);
}

int StunFrom(const QuestEnemyParam& enemy, int value, float resistance) {
  // A value of 220 against resistance 50 gives 110 * 0.02 = 2.2, so 2, or 1 during rage.
  // Resistance above 100 would turn the stun negative, hence the floor at 0.
  const float stun = std::max(static_cast<float>(value) * (resistance * -0.01f + 1), 0.0f) * STUN_WEIGHT;
  return static_cast<int>(enemy.IsRage() ? stun * 0.5f : stun);
}

int RageFrom(const QuestEnemyParam& enemy, int value) {
  if (!enemy.RageEnable || enemy.IsRage() || value < 1) return 0;
  const auto strength = static_cast<float>(value);
  // Grows ever more slowly towards 60: a value of 100 gives 6000 / 250 = 24, and 600 gives 36000 /
  // 750 = 48. Rounding up makes even a value of 1 add 1.
  return static_cast<int>(std::ceil(strength * 60 / (strength + 150)));
}

int HealValue(const QuestCharacterParam& actor, const SkillEffect& effect) {
  const auto formula =
      IsRateHeal(effect.type) ? StatusCalclator::GetHealRateSkillValue : StatusCalclator::GetHealSkillValue;
  // An enemy has no mind to add, so it heals with 0. For a rate heal the result is still a
  // percentage.
  return static_cast<int>(formula(static_cast<float>(effect.value), actor._player ? actor._player->GetMind() : 0));
}

int BuffValue(const QuestCharacterParam& actor, const SkillEffect& effect) {
  const bool isAsWritten = effect.type >= ESkillType::SUPPORT_BUFF || effect.element == EEffectElement::AGILITY ||
                           effect.element == EEffectElement::LUCK;
  if (isAsWritten) return effect.value;
  const auto value = static_cast<float>(effect.value);
  // An enemy's value is written in hundredths: 1550 becomes 15.
  if (!actor._player) return static_cast<int>(value * 0.01f);

  const bool isDebuff = effect.type == ESkillType::ATTACK_DEBUFF || effect.type == ESkillType::DEFENSE_DEBUFF;
  const float skill = isDebuff ? actor._player->GetMagic() : actor._player->GetMind();
  // The 1 is added after the fraction is cut off, so a small positive result does not end up as 0.
  return static_cast<int>(StatusCalclator::GetSupportSkillValue(value, skill)) + 1;
}

/// In percent. It falls each time that the target suffers the ailment.
float AilmentChance(const QuestCharacterParam& actor, const QuestCharacterParam& target,
                    const StructSkillQuestStatusAilment& ailment) {
  // A rate of 60 with a registant of 15 falls to 30 after the target has suffered the ailment
  // twice. The result may be negative, which AddAilment treats as no chance.
  const auto chance = static_cast<float>(ailment.rate - ailment.registant * target.GetAilmentCount(ailment.element));
  const EEffectElement element{ailment.element};
  // Elements outside FIRE to EARTH have no affinity applied and keep the plain chance.
  if (chance <= 0 || element < EEffectElement::FIRE || element > EEffectElement::EARTH) return chance;
  const Affinity affinity(actor, target, ailment.element);
  return chance * StatusCalclator::GetAilmentValue(affinity.bonus, affinity.resistance, affinity.dynamisBonus,
                                                   affinity.dynamisResistance);
}

}  // namespace

Effects QuestBattleModel::SetSkillDetail(const QuestCharacterParam& actor, const Roster& targets,
                                         const SkillEffect& effect, bool isCritical) {
  Effects result;
  result.TYPE = ToInt(effect.type);
  result.ELEMENT = effect.element;
  result.TURN = effect.turn;
  for (const CombatantPtr& target : targets) {
    if (IsDamage(effect.type)) {
      AddDamage(result, actor, *target, effect, isCritical);
    } else if (effect.type == ESkillType::AILMENT) {
      AddAilment(result, actor, *target, effect.value);
    } else if (IsHeal(effect.type)) {
      result.AddTarget(target->ID, HealValue(actor, effect));
    } else {
      // A type that no branch knows still lists its targets, with a value of 0.
      result.AddTarget(target->ID, IsBuff(effect.type) ? BuffValue(actor, effect) : 0);
    }
  }
  return result;
}

void QuestBattleModel::AddDamage(Effects& result, const QuestCharacterParam& actor, QuestCharacterParam& target,
                                 const SkillEffect& effect, bool isCritical) {
  const Affinity affinity(actor, target, effect.element);
  float damage = PlainDamage(actor, target, effect, affinity);
  if (isCritical) damage *= StatusCalclator::CriticalWeight;
  // The upper bound is exclusive, so the factor runs from 0.95 to 1.04 and a damage of 200 becomes
  // 190 to 208.
  damage *= static_cast<float>(GetRandom().Range(95, 105)) / 100;
  damage *= GetBoostValue(actor.SIDE, EBoostTurnEffectType::DAMAGE_UP) * 0.01f + 1;

  // Guarding also protects hate: only an unguarded member loses some, for instance from 110 to 93.
  // This changes the target at once, while the damage merely goes into the result.
  if (target._player && target._player->IS_GUARD) {
    damage *= target._player->IS_DYNAMIS ? DYNAMIS_GUARD : GUARD;
  } else if (target._player && damage > 0) {
    target.SetHate(static_cast<int>(static_cast<float>(target.HATE) * HATE_KEPT_WHEN_HIT));
  }
  // The draw is 1 to 99 and the comparison strict, so an evasion of 1 never succeeds and 100
  // always does. Party members do not evade.
  const bool isEvaded = target._enemy && GetRandom().Range(1, 100) < target._enemy->GetEvasion();

  EValueType quality = EValueType::Normal;
  if (actor._player && affinity.resistance < 0) quality = EValueType::Weak;
  // Set after Weak so that a critical hit on a weak point shows as Critical. An enemy's critical
  // hit is stronger too, but stays marked as Normal.
  if (actor._player && isCritical) quality = EValueType::Critical;
  const int stun = actor._player && target._enemy ? StunFrom(*target._enemy, effect.value, affinity.resistance) : 0;
  const int rage = target._enemy ? RageFrom(*target._enemy, effect.value) : 0;
  // Evasion takes away the damage alone; the stun and rage are passed on as computed.
  result.AddTarget(target.ID, isEvaded ? 0 : static_cast<int>(std::max(damage, 1.0f)), quality, stun, rage);
}

void QuestBattleModel::AddAilment(Effects& result, const QuestCharacterParam& actor, const QuestCharacterParam& target,
                                  int ailmentID) {
  const auto& ailment = RequiredRow(DBManager::Inst().GetSkillQuestStatusAilment_ID(ailmentID),
                                    "m_skill_quest_status_ailment", ailmentID);
  const auto* present = target.GetAilment_Group(ailment.effect_group);
  // At equal priority the ailment already present stays.
  const bool isBlocked = present && present->priority >= ailment.priority;
  // The draw is 0 to 99, so a chance of 30 lands on 30 of 100 numbers and a chance of 0 or less
  // never lands. A blocked ailment draws no number.
  const bool lands =
      !isBlocked && AilmentChance(actor, target, ailment) > static_cast<float>(GetRandom().Range(0, 100));
  // The element belongs to the whole effect, so one target on whom the ailment lands sets it for
  // all.
  if (lands) result.ELEMENT = ailment.element;
  result.AddTarget(target.ID, lands ? ailmentID : 0);
}

}  // namespace VL
