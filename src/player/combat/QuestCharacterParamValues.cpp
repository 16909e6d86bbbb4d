/*
 * Computes the values a combatant fights with from its base values, without changing it. Attack
 * and defence pass through `GetPower`, which applies dynamis, then rage, then buffs; the four
 * getters differ only in the rule they hand over. Agility and elements use buffs without the first
 * two steps. All of them get their buffs from `GetSupport`, which picks the strongest of a kind,
 * and apply them with `Support::Apply`.
 */
#include <algorithm>

#include "master/DBManager.h"
#include "player/StatusCalclator.h"
#include "player/combat/QuestCharacterParam.h"

namespace VL {
namespace {

using DynamisStatus = StatusCalclator::DynamisStatus;
using RageType = StructEnemyRageType;
using SupportType = QuestCharacterParam::SupportType;

/// The buff and the debuff of a kind.
std::pair<ESkillType, ESkillType> BuffTypesOf(SupportType type) {
  // Any type other than attack and defence falls through to the support pair.
  if (type == SupportType::ATTACK) return {ESkillType::ATTACK_BUFF, ESkillType::ATTACK_DEBUFF};
  if (type == SupportType::DEFENSE) return {ESkillType::DEFENSE_BUFF, ESkillType::DEFENSE_DEBUFF};
  return {ESkillType::SUPPORT_BUFF, ESkillType::SUPPORT_DEBUFF};
}

DynamisStatus DynamisOf(const QuestPlayerParam& member, int level) {
  return member.IS_GUEST ? StatusCalclator::GetGuestDynamisStatus(member.CHARACTER_ID)
                         : StatusCalclator::GetDynamisStatus(member.CHARACTER_ID, level);
}

// Adds a percentage to a value: 200 raised by 25 is 250.
float Raised(float value, float percent) { return value * (percent * 0.01f + 1); }

}  // namespace

/// What raises one of the four attack and defence values.
struct QuestCharacterParam::PowerRule {
  // Pointers to members name the column to read, so that one `GetPower` can serve four values.
  int DynamisStatus::* dynamis;
  int RageType::* rage;
  SupportType support;
  EEffectElement element;
};

float QuestCharacterParam::Support::Apply(float value) const {
  // The debuff works on the value already raised, so equal percentages do not cancel out: 100 with
  // 20 up and 20 down becomes 120 and then 96.
  if (up > 0) value = Raised(value, up);
  if (down > 0) value *= 1 - down * 0.01f;
  return value;
}

QuestCharacterParam::Support QuestCharacterParam::GetSupport(SupportType type, EEffectElement element) const {
  const auto [buffType, debuffType] = BuffTypesOf(type);
  Support support;
  for (const QuestBuffParam& buff : BUFF_LIST) {
    // The element must match exactly. A buff for a whole family is found only when the caller asks
    // for that family, as `GetElement` does.
    if (buff.BUFF_ELEMENT != element) continue;
    const auto value = static_cast<float>(buff.BUFF_VALUE);
    // Buffs of a kind do not add up: with 10 and 30 percent active, 30 counts. Once the stronger
    // one runs out, the weaker one takes effect.
    if (buff.BUFF_TYPE == buffType) support.up = std::max(support.up, value);
    if (buff.BUFF_TYPE == debuffType) support.down = std::max(support.down, value);
  }
  return support;
}

float QuestCharacterParam::GetPower(int base, const PowerRule& rule) const {
  auto value = static_cast<float>(base);
  // Each step works on the result of the one before: a base of 100 with 50 percent from dynamis
  // and a 20 percent buff becomes 150 and then 180. The result stays a float, so nothing is
  // rounded here.
  if (IsInDynamis()) value = Raised(value, static_cast<float>(DynamisOf(*_player, LV).*rule.dynamis));
  if (_enemy && _enemy->IsRage()) value = Raised(value, static_cast<float>(_enemy->GetRageType().*rule.rage));
  return GetSupport(rule.support, rule.element).Apply(value);
}

float QuestCharacterParam::GetAtk() const {
  // The dynamis percentage comes from the status behind the value, here strength for attack, while
  // the rage row has a column for the value itself.
  return GetPower(ATK,
                  {&DynamisStatus::strength, &RageType::attack, SupportType::ATTACK, EEffectElement::PHYSICAL_STATUS});
}

float QuestCharacterParam::GetDef() const {
  return GetPower(
      DEF, {&DynamisStatus::toughness, &RageType::defense, SupportType::DEFENSE, EEffectElement::PHYSICAL_STATUS});
}

float QuestCharacterParam::GetMAtk() const {
  return GetPower(MATK,
                  {&DynamisStatus::magic, &RageType::magic_attack, SupportType::ATTACK, EEffectElement::MAGIC_STATUS});
}

float QuestCharacterParam::GetMDef() const {
  return GetPower(MDEF,
                  {&DynamisStatus::mind, &RageType::magic_defense, SupportType::DEFENSE, EEffectElement::MAGIC_STATUS});
}

float QuestCharacterParam::GetAgility(float playerBoost, float enemyBoost) const {
  Support support = GetSupport(SupportType::SUPPORT, EEffectElement::AGILITY);
  // The boost joins the buff's percentage instead of multiplying after it: agility 100 with a 20
  // percent buff and a boost of 10 gives 130, not 132.
  support.up += _player ? playerBoost : enemyBoost;
  return support.Apply(static_cast<float>(AGILITY));
}

int QuestCharacterParam::GetBaseElement(EEffectElement element) const {
  switch (element) {
    case EEffectElement::SLASH: return SLASH;
    case EEffectElement::STRIKE: return STRIKE;
    case EEffectElement::SHOOT: return SHOOT;
    case EEffectElement::FIRE: return FIRE;
    case EEffectElement::THUNDER: return THUNDER;
    case EEffectElement::WATER: return WATER;
    case EEffectElement::EARTH: return EARTH;
    default: return 0;
  }
}

float QuestCharacterParam::GetElement(int ele, SupportType skillType) const {
  const auto element = static_cast<EEffectElement>(ele);
  // Any other element than these two families has the value 0, which no buff changes.
  const auto family = element <= EEffectElement::SHOOT ? EEffectElement::ALL_WEAPON : EEffectElement::ALL_MAGIC;
  auto value = static_cast<float>(GetBaseElement(element));
  // Buffs for the element, its family and all elements each apply in turn and so multiply: a
  // `SLASH` of 10 with 20 percent on the element and 50 percent on the family becomes 12 and then
  // 18.
  for (const EEffectElement scope : {element, family, EEffectElement::ALL_ELEMENT}) {
    value = GetSupport(skillType, scope).Apply(value);
  }
  return value;
}

float QuestCharacterParam::GetDynamisElement(int ele) const {
  // Outside a dynamis there is no share at all, and no status is looked up.
  return IsInDynamis() ? DynamisOf(*_player, LV).GetElementValue(static_cast<EEffectElement>(ele)) : 0;
}

}  // namespace VL
