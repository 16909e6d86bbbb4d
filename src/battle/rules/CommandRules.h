#pragma once

#include <vector>

#include "player/combat/QuestCharacterParam.h"
#include "player/combat/QuestCommandParam.h"

namespace VL {

class RandomSource;

/// Who chooses the party's commands. The numbers are stored in the preferences.
enum class BattleStrategy { Manual, Normal, Special };

using Commands = std::vector<QuestCommandParam>;

/// What a party member may be told to do, what that costs, and what comes of its tension and its dynamis.
namespace CommandRules {

/// In dynamis a member chains this many commands.
constexpr int DYNAMIS_COMMANDS = 3;

/// A member's commands for one action.
struct Plan {
  bool HasGuard() const;

  Commands commands;
  int totalST = 0;     ///< What they cost the member.
  int orgTotalST = 0;  ///< What the master data asks for them; the dynamis gauge rises by this.
};

/// The factor on every ST cost: above 1 for a member in shock.
float CostRate(const QuestCharacterParam& member);
/// The normal attack of the member's present form.
const QuestCharacterSkillParam& AttackOf(const QuestPlayerParam& member);
/// Uses every effect of a skill, and lets the rules pick its targets.
QuestCommandParam::Targets AnyTargets();
/// Automatic play never spends its last ST.
Plan PlanAutomatically(const QuestCharacterParam& member, BattleStrategy strategy);

/// `criticalCount` is the number of critical hits so far. Only a manual normal attack gets this roll.
bool RollCritical(const QuestPlayerParam& member, int criticalCount, RandomSource& random);
/// Spends the member's tension on a critical hit, and gives the new count.
int SettleCritical(QuestPlayerParam& member, int criticalCount);

/// From 0 to 1, and 0 for a member without a dynamis.
float DynamisRate(const QuestPlayerParam& member);
/// Whether damage has emptied the gauge of a member in dynamis.
bool IsDynamisSpent(const QuestCharacterParam& combatant);
/// A fallen member neither guards nor stays in dynamis.
void LayDown(QuestPlayerParam& member);

}  // namespace CommandRules
}  // namespace VL
