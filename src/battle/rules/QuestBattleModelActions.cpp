/*
 * Carries out what the party does: commands are paid for, and a skill, an item or a continue
 * becomes a `QuestActionParam` that is applied to the battle and recorded. For a skill,
 * `AddEffects` settles the targets and values of all its effects, and only then does
 * `ActionReflect` change anybody. Boost points and the critical chain follow once the skill has
 * been applied. Items take a shorter way and change HP and ST directly.
 */
#include <cmath>

#include "base/IEnumerableExtention.h"
#include "battle/rules/QuestBattleModel.h"
#include "battle/rules/SkillEffect.h"
#include "master/DBManager.h"
#include "player/RequiredRow.h"
#include "player/UserDataManager.h"

namespace VL {
namespace {

using EActionType = QuestActionParam::EActionType;
using Effects = QuestActionParam::Effects;

constexpr int CRITICAL_POINTS = 20;
constexpr int FULL_HEAL = 100;

/// The gauge rises with the ST that a member uses and the damage that it has taken since it last acted.
void CalculateDynamisGauge(QuestCharacterParam& member, const CommandRules::Plan& plan) {
  // Without a guard, 10 ST and 2300 damage give 10 * 1.3 + 50 * 0.5 = 38; with a guard the first
  // part is 3.9 instead of 13. The part for damage levels off at 50, however hard the member was
  // hit.
  const float base = plan.HasGuard() ? 3 : 10;
  const auto damage = static_cast<float>(member.TURN_DAMAGE);
  member._player->AddDynamisGauge(base * (1 + 0.03f * static_cast<float>(plan.orgTotalST)) +
                                  std::ceil(50 * damage / (damage + 2300)));
}

// With 40 ST, a LUCK of 50 and no luck effects this is 10 * 1.5 = 15. In dynamis it is 7.5, which
// is cut to 7.
int TensionFrom(const QuestCharacterParam& member, float st) {
  const auto luck = member.GetSupport(QuestCharacterParam::SupportType::SUPPORT, EEffectElement::LUCK);
  float tension = st * 0.25f;
  tension *= (static_cast<float>(member.LUCK) + luck.up) * 0.01f + 1;
  tension *= luck.down * -0.01f + 1;
  if (member._player->IS_DYNAMIS) tension *= 0.5f;
  return static_cast<int>(tension);
}

/// Attacking draws twice the hate of healing or supporting.
int HateFrom(const QuestCharacterParam& member, int skillType, float st) {
  // In dynamis, 15 ST count as 22.5: an attack draws 22 hate, a heal or support 11. Other skill
  // types draw none.
  const float hate = member._player->IS_DYNAMIS ? st * 1.5f : st;
  if (skillType == 1) return static_cast<int>(hate);
  return skillType == 2 || skillType == 3 ? static_cast<int>(hate * 0.5f) : 0;
}

}  // namespace

// The gauge has to be worked out before `TURN_DAMAGE` is cleared, because it feeds on that damage.
// A member in dynamis pays its ST but gains no gauge.
void QuestBattleModel::SpendCommands(QuestCharacterParam& member, const CommandRules::Plan& plan) {
  member._player->ST -= plan.totalST;
  if (!member._player->IS_DYNAMIS) CalculateDynamisGauge(member, plan);
  member.TURN_DAMAGE = 0;
}

Commands QuestBattleModel::SpendAutoCommands(QuestCharacterParam& member, BattleStrategy strategy) {
  const CommandRules::Plan plan = CommandRules::PlanAutomatically(member, strategy);
  member._player->ST -= plan.totalST;
  CalculateDynamisGauge(member, plan);
  return plan.commands;
}

QuestActionParam QuestBattleModel::PlayerAction(int skillID, int memberID, const QuestCommandParam::Targets& targets,
                                                bool isCritical) {
  const DBManager& db = DBManager::Inst();
  QuestCharacterParam& member = Combatant(memberID);
  const StructSkillQuest& skill = RequiredRow(db.GetSkillQuest_skillID(skillID), "m_skill_quest", skillID);

  QuestActionParam action;
  action.ACT_TYPE = member._player->IS_DYNAMIS ? EActionType::Dynamis : EActionType::Player;
  action.ID = memberID;
  action.SKILL_ID = skillID;
  action.NAME = skill.name;
  AddEffects(action, SkillEffect::Of(skill), targets, isCritical);
  Record(action);
  ActionReflect(action);

  // Tension and hate go by the ST of the skill's first level. The tension is only reported in
  // `UP_TENSION`; nothing here adds it to the member.
  const auto st = static_cast<float>(SkillEffect::FirstLevel(skillID).st);
  action.UP_TENSION = TensionFrom(member, st);
  member.SetHate(member.HATE + HateFrom(member, skill.type, st));
  // These points come on top of those from `ActionReflect`: a critical skill that hurts somebody
  // earns 10 + 20 = 30. An id is added for every critical action, so a member who lands two counts
  // twice in `CriticalChain`.
  if (isCritical) {
    AddPlayerBoostPoint(CRITICAL_POINTS);
    _criticalCharaIDList.push_back(memberID);
  }
  return action;
}

void QuestBattleModel::AddEffects(QuestActionParam& action, std::span<const SkillEffect> effects,
                                  const QuestCommandParam::Targets& choices, bool isCritical) {
  QuestCharacterParam& actor = Combatant(action.ID);
  Roster firstTargets;
  for (int index = 0; index < std::ssize(effects); ++index) {
    const SkillEffect& effect = effects[index];
    const auto* chosen = choices.Find(index);
    // An effect without an entry in `choices` is left out. An entry without a list still lets the
    // effect through, with nobody chosen.
    if (effect.type == ESkillType::NONE || !chosen) continue;

    // `SetSkillTarget` returns nothing for an effect that shares the first one's targets, so these
    // are kept in `firstTargets`. If the first effect was skipped, that roster is empty and a
    // sharing effect reaches nobody.
    const Roster targets = SetSkillTarget(actor, effect, chosen->value_or(std::vector<int>())).value_or(firstTargets);
    if (index == 0) firstTargets = targets;
    action.EFFECTS.push_back(SetSkillDetail(actor, targets, effect, isCritical));
    // A rage that begins here already strengthens the effects that follow.
    if (actor._enemy) RageCheck(actor, effect);
  }
}

std::optional<QuestActionParam> QuestBattleModel::UseItem(int itemID, const std::vector<int>& tgtList) {
  int* stock = _battleData._itemDic.Find(itemID);
  if (!stock || *stock < 1) return std::nullopt;

  // Only members in the front row can receive an item, so any other id in `tgtList` drops out
  // here.
  std::vector<int> targets;
  for (const CombatantPtr& member : GetMemberCharacter()) {
    if (ContainsTarget(tgtList, member->ID)) targets.push_back(member->ID);
  }
  const auto action = UserDataManager::Inst().UseItem(itemID, targets, &_battleData);
  if (!action) return std::nullopt;

  // The stock and the chain are touched only after `UserDataManager` has returned an action, so a
  // refused item costs nothing.
  ResetCritical();
  --*stock;
  for (const Effects& effect : action->EFFECTS) {
    for (std::size_t i = 0; i < effect.TARGET.size(); ++i) {
      QuestCharacterParam& target = Combatant(effect.TARGET[i]);
      if (effect.TYPE == Effects::ITEM_HP) target.Heal(effect.VALUE[i]);
      if (effect.TYPE == Effects::ITEM_ST) target.AddPlayerST(effect.VALUE[i]);
    }
  }
  // `ActionReflect` would do this, but items bypass it, and the healing above may have changed who
  // is standing.
  RefreshFront();
  Record(*action);
  return action;
}

QuestActionParam QuestBattleModel::ContinueRecover() {
  QuestActionParam action;
  action.ACT_TYPE = EActionType::Continue;
  Effects& revival = action.EFFECTS.emplace_back();
  revival.TYPE = ToInt(ESkillType::HEAL_RATE);
  // This walks the whole roster instead of the front row, so the reserve recovers too. Enemies
  // have no `_player` and are passed over.
  for (const CombatantPtr& combatant : GetAllCharacter()) {
    if (combatant->_player) revival.AddTarget(combatant->ID, FULL_HEAL);
  }
  ActionReflect(action);
  Record(action);
  // Saving comes last so that the stored battle holds the recovered party and the log entry.
  BattleDataSave();
  return action;
}

}  // namespace VL
