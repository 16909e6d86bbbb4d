/*
 * Builds the map of a quest from master rows and answers questions about it while the quest runs.
 * PublishSteps fixes enemies, drop ranks and branch flags once, at the start; IsWayOpen later
 * reads those flags back from the published entry together with its turn count. RollTreasure rolls
 * separately, when a step is entered. Both sides share CONDITIONAL and the step ids written as
 * text keys, so a change to either has to be made in both.
 */
#include "sandbox/server/StepMap.h"

#include <sstream>

#include "sandbox/server/QuestRecords.h"
#include "sandbox/server/Rewards.h"

namespace VL::Sandbox {
namespace {

constexpr int STEPS_PER_MAP = 100;
constexpr int MAX_ENEMIES = 3;
// The chance of a drop of either rank, the rare ones included.
constexpr int DROP_RATE = 60;
constexpr int RARE_DROP_RATE = 15;
/// The flag of a successor whose branch condition the client is to judge.
constexpr int CONDITIONAL = 1;

const Json* FindEvent(const Call& call, int stepId) { return call.master.Find("step_events", {{"step_id", stepId}}); }

const Json* FindCondition(const Call& call, int stepId) {
  return call.master.Find("m_quest_act_condition", {{"step_id", stepId}});
}

EBoxRank RollDropRank(Call& call) {
  // One roll is held against both limits: 10 is RARE, 40 is NORMAL and 75 is INVALID. NORMAL
  // therefore has 45 chances in 100, not 60.
  const int roll = call.random.Range(0, 100);
  if (roll < RARE_DROP_RATE) return EBoxRank::RARE;
  return roll < DROP_RATE ? EBoxRank::NORMAL : EBoxRank::INVALID;
}

Json RollEnemies(Call& call, int groupId) {
  const Json& group = call.master.Get("m_enemy_group", groupId);
  Json enemies = Json::object();
  for (int position = 1; position <= MAX_ENEMIES; ++position) {
    const std::string key = std::to_string(position);
    const int enemyId = group.at("enemy_id_" + key);
    // An id of 0 marks an empty position, which is left out while the others keep their numbers:
    // the keys may be "1" and "3".
    if (enemyId != 0) enemies[key] = {{"enemy_id", enemyId}, {"resource_rarity", RollDropRank(call)}};
  }
  return enemies;
}

// The client cannot see key items, so the server waives the condition for a player who holds the one asked for.
bool IsConditional(const Call& call, int stepId) {
  const Json* condition = FindCondition(call, stepId);
  if (!condition) return false;
  if (condition->at("branch_type").get<int>() != EActBranchRule::HAVE_ITEM) return true;
  return CountHeld(call, EItemCategory::IMPORTANT_ITEM, condition->at("branch_value")) == 0;
}

Json PublishStep(Call& call, int questId, const Json& row) {
  const int stepId = row.at("step_id");
  const Json* event = FindEvent(call, stepId);
  // A step without an event is published too, with id, value and is_first all zero or false.
  const int groupId = event ? event->value("enemy_group_id", 0) : 0;
  Json step = {{"id", event ? event->at("type").get<int>() : 0},
               {"value", groupId},
               {"is_first", event && !HasClearedStep(call, questId, stepId)},
               {"turn_count", 0}};
  if (groupId != 0) step["enemies"] = RollEnemies(call, groupId);
  for (const int next : SplitIds(row.at("next_step_id"))) {
    // "3/4" with a condition on 4 becomes {"3": 0, "4": 1}. A step without successors gets no
    // "next_step" at all, which IsWayOpen allows for.
    step["next_step"][std::to_string(next)] = IsConditional(call, next) ? CONDITIONAL : 0;
  }
  return step;
}

}  // namespace

Json StepsOf(const Call& call, int questId) {
  // Any row of the quest will do, as the steps of a map share their hundreds: step 1203 belongs to
  // map 12.
  const int anyStep = call.master.Get("m_quest_act", {{"quest_id", questId}}).at("step_id");
  return call.master.Where("m_quest_act_map", "map_id", anyStep / STEPS_PER_MAP);
}

std::vector<int> SplitIds(const Json& column) {
  std::vector<int> ids;
  std::istringstream text(column.is_string() ? column.get<std::string>() : "");
  // "101/102" gives 101 and 102, and a column that is not text gives no ids. Each part has to
  // start with a number, as stoi throws on anything else, an empty part included.
  for (std::string id; std::getline(text, id, '/');) ids.push_back(std::stoi(id));
  return ids;
}

Json PublishSteps(Call& call, int questId) {
  Json steps = Json::object();
  for (const Json& row : StepsOf(call, questId)) {
    steps[row.at("step_id").dump()] = PublishStep(call, questId, row);
  }
  return steps;
}

Json RollTreasure(Call& call, int stepId) {
  const Json* event = FindEvent(call, stepId);
  // The order of the tests matters: a step without an "amount" uses up no random number. A missing
  // "treasure_rate" counts as 100.
  const bool finds =
      event && event->contains("amount") && call.random.Range(0, 100) < event->value("treasure_rate", 100);
  return finds ? Json::array({Resource::FromRow(*event).ToRow()}) : Json::array();
}

bool IsWayOpen(const Call& call, const Json& from, int stepId) {
  const Json ways = from.value("next_step", Json::object());
  const auto way = ways.find(std::to_string(stepId));
  if (way == ways.end()) return false;
  if (*way != CONDITIONAL) return true;

  // The condition can be dereferenced because PublishStep raises the flag only for a step that has
  // one.
  const Json& condition = *FindCondition(call, stepId);
  const int type = condition.at("branch_type");
  const int rule = condition.at("branch_rule");
  // Reaching the value already counts as long: with a value of 5, five turns open a TURN_OVER way
  // and four a TURN_UNDER way.
  const bool tookLong = from.at("turn_count") >= condition.at("branch_value");
  // The flag says that the item was not held when the map was published, and the holdings are not
  // counted again here.
  if (type == EActBranchRule::HAVE_ITEM) return false;
  if (rule == EActBranchValue::TURN_OVER) return tookLong;
  if (rule == EActBranchValue::TURN_UNDER) return !tookLong;
  // A scene's choice is known only to the client.
  return true;
}

}  // namespace VL::Sandbox
