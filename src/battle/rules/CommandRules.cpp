/*
 * Works out what a party member can do and what its gauges turn into, without keeping any state of
 * its own. PlanAutomatically builds a member's commands within its ST, pricing each through
 * CostRate. RollCritical and SettleCritical form a pair: the first only reads the tension, and the
 * second spends it and returns the count to pass to the next roll. The dynamis helpers allow for a
 * gauge that has dropped below zero.
 */
#include "battle/rules/CommandRules.h"

#include <algorithm>

#include "base/IEnumerableExtention.h"
#include "base/Log.h"
#include "base/Random.h"
#include "master/DBManager.h"

namespace VL::CommandRules {
namespace {

constexpr int ATTACK_SKILL = 1;

/// In percent of the tension's maximum, by the number of critical hits so far.
constexpr float CriticalChainBonus[] = {0, 50, 25, 10, 10, 10, 10, 0};
// The last valid index of the table. SettleCritical stops the count here, which keeps
// RollCritical's lookup in bounds.
constexpr int MAX_CRITICAL_COUNT = std::size(CriticalChainBonus) - 1;
constexpr float LOWEST_CRITICAL_ROLL = 30;
constexpr float TENSION_GROWTH = 10;
constexpr float HIGHEST_TENSION_MAX = 170;

struct PricedSkill {
  int id = 0;
  int cost = 0;
};

const StructSkillQuestLv* LevelRow(const QuestCharacterSkillParam& skill) {
  return DBManager::Inst().First<DBNames::m_skill_quest_lv>(
      {{&StructSkillQuestLv::skill_quest_id, skill.ID}, {&StructSkillQuestLv::level, skill.SKILL_LV}});
}

// The member's attack skills, dearest first, with the dynamis skills added while it is in dynamis.
// A skill without master rows is left out, and one known twice is logged and listed once.
std::vector<PricedSkill> AttackSkillsByCost(const QuestPlayerParam& member) {
  QuestPlayerParam::Skills known = member.SKILL_PARAM_LIST;
  if (member.IS_DYNAMIS) std::ranges::copy(member.DYNAMIS_SKILL_PARAM_LIST, std::back_inserter(known));

  std::vector<PricedSkill> skills;
  for (const QuestCharacterSkillParam& skill : known) {
    const StructSkillQuest* row = DBManager::Inst().GetSkillQuest_skillID(skill.ID);
    const StructSkillQuestLv* level = LevelRow(skill);
    if (!row || !level || row->type != ATTACK_SKILL) continue;
    if (std::ranges::count(skills, skill.ID, &PricedSkill::id) > 0) {
      LogError(std::to_string(skill.ID));
    } else {
      skills.push_back({skill.ID, level->st});
    }
  }
  return OrderByNumDescending(skills, &PricedSkill::cost);
}

}  // namespace

bool Plan::HasGuard() const {
  return std::ranges::count(commands, QuestCommandParam::GUARD, &QuestCommandParam::SKILL_ID) > 0;
}

float CostRate(const QuestCharacterParam& member) {
  // A shock with a VALUE of 25 gives a factor of 1.25.
  const QuestAilment* shock = member.GetAilment(ToInt(EEffectElement::THUNDER));
  return shock ? 1 + static_cast<float>(shock->VALUE) * 0.01f : 1;
}

const QuestCharacterSkillParam& AttackOf(const QuestPlayerParam& member) {
  return member.IS_DYNAMIS && member.DYNAMIS_ATTACK_PARAM ? *member.DYNAMIS_ATTACK_PARAM : member.ATTACK_PARAM;
}

QuestCommandParam::Targets AnyTargets() { return {{0, std::nullopt}, {1, std::nullopt}, {2, std::nullopt}}; }

// Needs a party member, since `_player` is read unchecked. The Special strategy first tries each
// attack skill once, from the dearest down, passing over those that cost too much. Normal attacks
// then fill the remaining places, one place in all or three in dynamis.
Plan PlanAutomatically(const QuestCharacterParam& member, BattleStrategy strategy) {
  const QuestPlayerParam& player = *member._player;
  Plan plan;
  const auto isFull = [&] { return std::ssize(plan.commands) >= (player.IS_DYNAMIS ? DYNAMIS_COMMANDS : 1); };
  const auto addIfAffordable = [&](const PricedSkill& skill) {
    // The fraction is dropped: a cost of 15 at a factor of 1.25 becomes 18. `orgTotalST` still
    // counts the plain 15.
    const auto cost = static_cast<int>(static_cast<float>(skill.cost) * CostRate(member));
    // `<=` keeps at least 1 ST back: with 50 ST, a skill for 30 is accepted, but a further attack
    // for 20 is refused.
    if (player.ST - plan.totalST <= cost) return false;
    plan.commands.push_back({AnyTargets(), skill.id});
    plan.totalST += cost;
    plan.orgTotalST += skill.cost;
    return true;
  };

  if (strategy == BattleStrategy::Special) {
    for (const PricedSkill& skill : AttackSkillsByCost(player)) {
      if (!isFull()) addIfAffordable(skill);
    }
  }
  const QuestCharacterSkillParam& attack = AttackOf(player);
  const StructSkillQuestLv* level = LevelRow(attack);
  while (!isFull()) {
    if (addIfAffordable({attack.ID, level ? level->st : 0})) continue;
    // Guarding ends the plan, so it comes last, and a plan in dynamis may hold fewer than three
    // commands.
    plan.commands.push_back({AnyTargets(), QuestCommandParam::GUARD});
    break;
  }
  return plan;
}

// `criticalCount` must lie between 0 and 7, as it indexes the bonus table. The roll never counts
// as less than 30 percent of the maximum: at a maximum of 100, a tension of 20 can't succeed as
// the first critical, but with the bonus of 50 after one critical it beats any roll under 70.
bool RollCritical(const QuestPlayerParam& member, int criticalCount, RandomSource& random) {
  if (member.TENSION <= 0) return false;
  const float unit = member.TENSION_MAX / 100;
  const float roll = std::max(random.Range(0.0f, member.TENSION_MAX), LOWEST_CRITICAL_ROLL * unit);
  return CriticalChainBonus[criticalCount] * unit + member.TENSION > roll;
}

int SettleCritical(QuestPlayerParam& member, int criticalCount) {
  member.TENSION = 0;
  // The bonus and the lowest roll are shares of this maximum, so they grow with it: the lowest
  // roll is 30 at a maximum of 100 and 51 at 170.
  member.TENSION_MAX = std::min(member.TENSION_MAX + TENSION_GROWTH, HIGHEST_TENSION_MAX);
  return std::min(criticalCount + 1, MAX_CRITICAL_COUNT);
}

float DynamisRate(const QuestPlayerParam& member) {
  return member.MAX_DYNAMIS_GAUGE > 0 ? std::max(member.DYNAMIS_GAUGE, 0.0f) / member.MAX_DYNAMIS_GAUGE : 0;
}

bool IsDynamisSpent(const QuestCharacterParam& combatant) {
  return combatant._player && combatant._player->IS_DYNAMIS && combatant._player->DYNAMIS_GAUGE <= 0;
}

void LayDown(QuestPlayerParam& member) {
  member.IS_GUARD = false;
  member.IS_DYNAMIS = false;
  // Lifts a gauge below zero back to zero but keeps what is left of a positive one.
  member.DYNAMIS_GAUGE = std::max(member.DYNAMIS_GAUGE, 0.0f);
}

}  // namespace VL::CommandRules
