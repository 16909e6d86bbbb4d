/*
 * Runs the order of turns and decides when the battle is over. TurnReset opens a turn,
 * BeginActions sorts the standing combatants at the front into _turnSet, and Next drops the one
 * who has acted until the list is empty and a new turn starts. _turnSet is the queue of those
 * still to act, with the active combatant first, while _battleAll holds the ids standing at the
 * front, from which IsGameEnd reads the result.
 */
#include <algorithm>

#include "base/IEnumerableExtention.h"
#include "battle/rules/BattleID.h"
#include "battle/rules/QuestBattleModel.h"
#include "master/DBManager.h"
#include "player/PartySlot.h"

namespace VL {
namespace {

constexpr int CHAIN_ST = 20;
constexpr float GUARD_ST_FACTOR = 1.75f;
constexpr float CRITICAL_ST_SHARE = 0.3f;

bool IsAtFront(const QuestCharacterParam& combatant) {
  return !combatant._player || combatant._player->CATEGORY == PartySlot::MAIN;
}

std::vector<int> StandingAtFront(const Roster& roster) {
  std::vector<int> ids;
  for (const CombatantPtr& combatant : roster) {
    if (combatant->HP > 0 && IsAtFront(*combatant)) ids.push_back(combatant->ID);
  }
  return ids;
}

bool IsFrozen(const QuestCharacterParam& combatant) { return combatant.GetAilment(ToInt(EEffectElement::WATER)); }

// Looks at the first target of an effect alone, so a critical hit on the second target does not
// count. A null action, from a combatant who did nothing, gives false.
bool BeganWithCritical(const QuestActionParam* action) {
  return action && std::ranges::any_of(action->EFFECTS, [](const QuestActionParam::Effects& effect) {
           return !effect.VALUE_TYPE.empty() && effect.VALUE_TYPE.front() == QuestActionParam::EValueType::Critical;
         });
}

}  // namespace

QuestActionParam QuestBattleModel::TurnReset(bool isInit) {
  ResetCritical();
  if (!isInit) AdvanceBoostWindow();
  QuestActionParam action;
  action.BOOST = _battleData._boostTurnData[QuestBattleData::THIS_TURN];
  FireBoosts();
  // On entering a battle the steps below are skipped, so no ST returns, nothing is logged and
  // nothing is saved here.
  if (isInit) return action;

  for (const CombatantPtr& combatant : GetAllCharacter()) {
    if (combatant->_player) RegenerateST(*combatant);
    combatant->UpdateTurn();
  }
  // Only now, because the ST that returns depends on the log of the turn that has just ended.
  Record(action);
  BattleDataSave();
  return action;
}

void QuestBattleModel::RegenerateST(QuestCharacterParam& member) const {
  const QuestPlayerParam& player = *member._player;
  const float boost = GetBoostValue(Side::Player, EBoostTurnEffectType::AGILITY_UP);
  const auto support = member.GetSupport(QuestCharacterParam::SupportType::SUPPORT, EEffectElement::AGILITY);
  const auto agility = static_cast<float>(member.AGILITY);

  // With agility 50 and no boost or support, this is 1.5 * 10 = 15. Guarding adds 1.5 * 10 * 1.75
  // = 26.25 from bare agility, and the sum of 41.25 is cut to 41. The EARTH ailment comes last
  // because it scales the whole gain, the critical share included.
  float gain = (1 + (boost + (agility + support.up)) * 0.01f) * 10 * (1 - support.down * 0.01f);
  if (player.IS_GUARD) gain += (agility * 0.01f + 1) * 10 * GUARD_ST_FACTOR;
  if (BeganWithCritical(_battleLog.GetLastAction(member.ID))) {
    gain += static_cast<float>(player.ST_MAX) * CRITICAL_ST_SHARE;
  }
  if (const QuestAilment* stone = member.GetAilment(ToInt(EEffectElement::EARTH))) {
    gain *= static_cast<float>(stone->VALUE) * 0.01f;
  }
  member.AddPlayerST(static_cast<int>(gain));
}

void QuestBattleModel::InitTurn() {
  const float playerBoost = GetBoostValue(Side::Player, EBoostTurnEffectType::AGILITY_UP);
  const float enemyBoost = GetBoostValue(Side::Enemy, EBoostTurnEffectType::AGILITY_UP);
  // Agility is negated so that an ascending sort puts the fastest first. Equal agility falls to
  // the lower SIDE value.
  const auto precedence = [&](const CombatantPtr& combatant) {
    return std::pair(-combatant->GetAgility(playerBoost, enemyBoost), combatant->SIDE);
  };

  _battleData._turnSet = StandingAtFront(OrderByNum(GetAllCharacter(), precedence));
  _battleData._battleAll = _battleData._turnSet;
}

// Leaves _turnSet as it is. Whoever has dropped out of _battleAll is passed over later by
// LosesTurn.
void QuestBattleModel::RefreshFront() { _battleData._battleAll = StandingAtFront(GetAllCharacter()); }

void QuestBattleModel::BeginActions() {
  InitTurn();
  SkipUnable();
}

// Not a mere query: a crushed member pays one turn of DYNAMIS_CRUSH_TURN per call, so ask once for
// each turn lost. The check against _battleAll comes first, so an id that is no longer at the
// front is never looked up.
bool QuestBattleModel::LosesTurn(int id) {
  if (!ContainsTarget(_battleData._battleAll, id)) return true;
  QuestCharacterParam& combatant = *_battleData.Find(id);
  if (combatant._player && combatant._player->DYNAMIS_CRUSH_TURN > 0) {
    --combatant._player->DYNAMIS_CRUSH_TURN;
    return true;
  }
  return IsFrozen(combatant);
}

void QuestBattleModel::SkipUnable() {
  std::vector<int>& order = _battleData._turnSet;
  while (!order.empty() && LosesTurn(order.front())) order.erase(order.begin());
}

bool QuestBattleModel::Next() {
  std::vector<int>& order = _battleData._turnSet;
  if (!order.empty()) order.erase(order.begin());
  SkipUnable();

  const bool isNewTurn = order.empty();
  // The new order is not run through SkipUnable here. BeginActions builds it again and skips then,
  // so a crushed member does not pay twice for one turn.
  if (isNewTurn) InitTurn();
  if (IsGameEnd() != BattleResult::Undecided) return false;
  if (isNewTurn) ++_battleData._turnCount;
  return true;
}

BattleResult QuestBattleModel::IsGameEnd() const {
  const std::vector<int>& standing = _battleData._battleAll;
  // all_of is true for an empty list, so a battle in which both sides have fallen is lost.
  if (std::ranges::all_of(standing, BattleID::IsEnemy)) return BattleResult::Lost;
  return std::ranges::any_of(standing, BattleID::IsEnemy) ? BattleResult::Undecided : BattleResult::Won;
}

bool QuestBattleModel::HasSurvivedLongEnough() const {
  const auto* condition = DBManager::Inst().First<DBNames::m_quest_act_condition>(
      {{&StructQuestActCondition::quest_id, _battleData._questID},
       {&StructQuestActCondition::step_id, _battleData._stepID}});
  // The comparison is strict: with a branch_value of 5 the condition holds once the turn count
  // reaches 6. Without a matching row it never holds.
  return condition && condition->branch_type == EActBranchRule::DEFEAT_STYLE &&
         condition->branch_rule == EActBranchValue::TURN_ALIVE && condition->branch_value < _battleData._turnCount;
}

CombatantPtr QuestBattleModel::GetActiveCharacter() const {
  const std::vector<int>& order = _battleData._turnSet;
  const CombatantPtr active = order.empty() ? nullptr : _battleData.Find(order.front());
  // A guest may have taken its place meanwhile.
  return active && IsAtFront(*active) ? active : nullptr;
}

void QuestBattleModel::AddSetMemberLog() {
  QuestActionParam action;
  action.ACT_TYPE = QuestActionParam::EActionType::Team;
  Record(action);
}

std::vector<int> QuestBattleModel::GetActiveMemberCharacter() const {
  std::vector<int> ids;
  for (const CombatantPtr& member : GetMemberCharacter()) {
    const bool canAct = member->HP > 0 && member->_player->DYNAMIS_CRUSH_TURN <= 0 && !IsFrozen(*member);
    if (canAct && !ContainsTarget(_criticalCharaIDList, member->ID)) ids.push_back(member->ID);
  }
  return ids;
}

// The active combatant's place goes to id, who gives up any later place in this turn. Passing to 3
// turns 1, 4, 2, 3 into 3, 4, 2.
void QuestBattleModel::PassChainTo(int id) {
  std::vector<int>& order = _battleData._turnSet;
  if (!order.empty()) order.erase(order.begin());
  std::erase(order, id);
  order.insert(order.begin(), id);
  _battleData.Find(id)->AddPlayerST(CHAIN_ST);
}

// Call this only while a party member is active, because the active character and its player part
// are used unchecked.
void QuestBattleModel::AddTensionForActiveCharacter(int upTension) {
  QuestPlayerParam& member = GetActiveCharacter()->_player.value();
  member.TENSION = std::min(member.TENSION + static_cast<float>(upTension), member.TENSION_MAX);
}

}  // namespace VL
