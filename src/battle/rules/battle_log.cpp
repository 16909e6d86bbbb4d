/*
 * Keeps the log of a battle and turns it into the report sent out as JSON. AddAction is the way
 * in: it updates the counters and records that suit the kind of action, then files the action
 * under its turn. GetLastAction reads that log back, while GetResultPackJson reads the statistics.
 * Battle ids are translated to master ids only when the report is made, so it needs the battle
 * data as it stands then.
 */
#include "battle/rules/battle_log.h"

#include <algorithm>
#include <numeric>

#include "battle/rules/BattleID.h"
#include "battle/rules/QuestBattleData.h"
#include "battle/rules/SkillEffect.h"

namespace VL::API {
namespace {

using EActionType = QuestActionParam::EActionType;
using Effects = QuestActionParam::Effects;
using Feat = battle_log::Feat;

int TotalOf(const QuestActionParam& action, bool (*counts)(ESkillType)) {
  int total = 0;
  for (const Effects& effect : action.EFFECTS) {
    if (counts(static_cast<ESkillType>(effect.TYPE))) total += std::reduce(effect.VALUE.begin(), effect.VALUE.end());
  }
  return total;
}

// Looks at every target of every effect, so a critical hit anywhere in the action is enough.
bool HasCriticalHit(const QuestActionParam& action) {
  return std::ranges::any_of(action.EFFECTS, [](const Effects& effect) {
    return std::ranges::count(effect.VALUE_TYPE, QuestActionParam::EValueType::Critical) > 0;
  });
}

void KeepGreater(std::optional<Feat>& record, int total, const QuestActionParam& action) {
  // A missing record counts as 0, so an action with a total of 0 never sets one. On a tie the
  // earlier action stays.
  if (total > (record ? record->total : 0)) record = Feat{total, action};
}

/// The master id behind a battle id; 0 for a guest who has left the battle.
int GetID(const QuestBattleData& battle, int id) {
  const CombatantPtr combatant = battle.Find(id);
  if (!combatant) return 0;
  return combatant->_player ? combatant->_player->CHARACTER_ID : combatant->_enemy->ENEMY_ID;
}

Json ActionPack(const std::optional<Feat>& feat, const QuestBattleData& battle) {
  if (!feat) return nullptr;
  Json effects = Json::array();
  for (const Effects& effect : feat->action.EFFECTS) {
    std::vector<int> targets;
    for (const int id : effect.TARGET) targets.push_back(GetID(battle, id));
    effects.push_back({{"type", effect.TYPE}, {"targets", targets}, {"values", effect.VALUE}});
  }
  return {{"total", feat->total},
          {"character_id", GetID(battle, feat->action.ID)},
          {"skill_id", feat->action.SKILL_ID},
          {"effects", effects}};
}

// The next two are null while they hold nothing.

Json ItemUses(const std::vector<QuestActionParam>& actions, const QuestBattleData& battle) {
  Json uses;
  for (const QuestActionParam& action : actions) {
    // Both lists may be empty, so they are checked before the first target is read. An item
    // without a target is reported with 0.
    const bool hasTarget = !action.EFFECTS.empty() && !action.EFFECTS.front().TARGET.empty();
    uses.push_back(QuestActionParamJson{action.ID, hasTarget ? GetID(battle, action.EFFECTS[0].TARGET[0]) : 0});
  }
  return uses;
}

Json DefeatedEnemies(const QuestBattleData& battle) {
  Json defeated;
  for (const CombatantPtr& combatant : battle._htChara) {
    // A fallen enemy has exactly 0 HP. One who has fled has less than 0 and is not counted as
    // defeated.
    if (!combatant->_enemy || combatant->HP != 0) continue;
    defeated[std::to_string(BattleID::EnemyNumber(combatant->ID))] = combatant->_enemy->ENEMY_ID;
  }
  return defeated;
}

}  // namespace

void battle_log::AddAction(int turn, const QuestActionParam& param) {
  // The maximum keeps the last turn from moving back if an action arrives for an earlier one.
  LAST_TUEN = std::max(LAST_TUEN, turn);
  switch (param.ACT_TYPE) {
    case EActionType::Boost:
      if (param.BOOST) CountBoost(*param.BOOST);
      break;
    case EActionType::Item: ITEM_LOG.push_back(param); break;
    case EActionType::Player:
    case EActionType::Dynamis: CountPartyAction(param); break;
    case EActionType::Enemy: CountEnemyAction(param); break;
    case EActionType::Continue: ++TOTAL_CONTINUE_NUM; break;
    case EActionType::Team:
    case EActionType::Ailment: break;
  }
  // Every kind of action is filed, including Team and Ailment, which touch no counter.
  _htLog[turn].push_back(param);
}

void battle_log::CountBoost(const BoostTurnParam& boost) {
  using BoostTarget = BoostTurnParam::BoostTarget;
  // Without this, a boost for nobody would be counted as the enemies', since the index below knows
  // just two sides.
  if (boost.boost_target == BoostTarget::NONE) return;
  int& highest = MAX_BOOST_TUEN_RANK[boost.boost_target == BoostTarget::Player ? 0 : 1];
  highest = std::max(highest, boost.boost_rank);
}

void battle_log::CountPartyAction(const QuestActionParam& param) {
  // A Dynamis action counts here and in its own total. A critical action adds 1 however many of
  // its hits were critical, and items are not counted at all.
  ++TOTAL_ACTION_NUM;
  if (param.ACT_TYPE == EActionType::Dynamis) ++TOTAL_DYNAMIS_NUM;
  if (HasCriticalHit(param)) ++TOTAL_CRITICAL_NUM;
  KeepGreater(MAX_DAMAGE, TotalOf(param, IsDamage), param);
  KeepGreater(MAX_HEAL, TotalOf(param, IsHeal), param);
}

void battle_log::CountEnemyAction(const QuestActionParam& param) {
  const int damage = TotalOf(param, IsDamage);
  // The first enemy action always sets the record, even with 0 damage, unlike KeepGreater. After
  // that only a smaller total replaces it.
  if (!MIN_DEAL_DAMAGE || damage < MIN_DEAL_DAMAGE->total) MIN_DEAL_DAMAGE = Feat{damage, param};
}

const QuestActionParam* battle_log::GetLastAction(int id) const {
  if (_htLog.empty()) return nullptr;
  // The map is sorted by turn, so its last entry is the latest turn. The returned pointer leads
  // into this vector: do not keep it across AddAction, which may move the elements.
  const std::vector<QuestActionParam>& latest = _htLog.rbegin()->second;
  const auto found = std::ranges::find(latest, id, &QuestActionParam::ID);
  return found == latest.end() ? nullptr : &*found;
}

std::string battle_log::GetResultPackJson(const QuestBattleData& battle) const {
  return Json{{"last_turn", LAST_TUEN},
              {"max_damage", ActionPack(MAX_DAMAGE, battle)},
              {"min_damage", ActionPack(MIN_DEAL_DAMAGE, battle)},
              {"max_heal", ActionPack(MAX_HEAL, battle)},
              {"item_use", ItemUses(ITEM_LOG, battle)},
              {"enemy_defeat", DefeatedEnemies(battle)},
              {"action_num", TOTAL_ACTION_NUM},
              {"dynamis_num", TOTAL_DYNAMIS_NUM},
              {"critical_num", TOTAL_CRITICAL_NUM},
              {"continue_num", TOTAL_CONTINUE_NUM},
              {"boost_turn_rank", MAX_BOOST_TUEN_RANK}}
      .dump();
}

}  // namespace VL::API
