/*
 * Turns a quest reply into a progress record. The main constructor runs the reading helpers in a
 * fixed order, each filling its part of the same object, while the nested records read their own
 * maps. Map keys carry data too: they become step, position and character ids. A standard
 * exception is logged rather than passed on, so callers can get a record that is only partly
 * filled.
 */
#include "player/records/user_quest_progress.h"

#include "base/DictionaryExtension.h"
#include "base/Log.h"
#include "base/Strings.h"

namespace VL::API {
namespace {

/// Calls `read(key, value)` for each entry of a map, in order.
template <class Read>
void ForEachEntry(const JsonMap& map, Read read) {
  // An explicit iterator, because a range-for over a Json map would give the values without their
  // keys.
  for (auto entry = map.begin(); entry != map.end(); ++entry) read(entry.key(), entry.value());
}

std::vector<user_quest_progress::Reward> ReadRewards(const Json& context, std::string_view key) {
  std::vector<user_quest_progress::Reward> rewards;
  for (const Json& reward : SafeLoad<JsonList>(context, key)) rewards.emplace_back(reward);
  return rewards;
}

void ReadNumbers(const Json& context, user_quest_progress& quest) {
  quest.quest_id = DynamoToInt(context, "quest_id");
  quest.step_id = DynamoToInt(context, "now_step_id");
  quest.phase = static_cast<QuestPhase>(DynamoToInt(context, "phase"));
  quest.party_id = DynamoToInt(context, "party_id");
  quest.total_money = DynamoToInt(context, "total_money");
  quest.is_first_act = SafeLoad<bool>(context, "is_first_act");
  quest.is_result = SafeLoad<bool>(context, "is_result");
  quest.add_exp = DynamoToInt(context, "add_exp");
  quest.memory_stone_type = DynamoToInt(context, "memory_stone_type");
  quest.now_battle_bonus = user_quest_progress::BattleBonus(*SafeLoad<JsonMap>(context, "now_battle_bonus"));
  quest.prev_battle_bonus = user_quest_progress::BattleBonus(*SafeLoad<JsonMap>(context, "prev_battle_bonus"));
}

void ReadParty(const Json& context, user_quest_progress& quest) {
  // Caught here and not just in the constructor, so that items, route and steps are still read
  // after a bad party. Members added before the failure stay.
  try {
    ForEachEntry(SafeLoad<JsonMap>(context, "party"),
                 [&](const std::string& key, const Json& member) { quest.party_status.emplace_back(key, member); });
  } catch (const std::exception&) {
    LogError("load error.");
  }
}

void ReadItems(const Json& context, user_quest_progress& quest) {
  const auto ids = SafeLoad<JsonList>(context, "item_ids");
  const auto amounts = SafeLoad<JsonList>(context, "amount_list");
  if (!amounts) return;
  // Amount i belongs to id i: ids [5, 9] with amounts [2, 1] call SetQuestItem(5, 2) and
  // SetQuestItem(9, 1). Surplus amounts are ignored, but an id without an amount makes `at` throw,
  // which ends the constructor's reading there.
  for (std::size_t i = 0; i < ids.size(); ++i) quest.SetQuestItem(DynamoToInt(ids->at(i)), DynamoToInt(amounts->at(i)));
}

void ReadRoute(const Json& context, user_quest_progress& quest) {
  for (const Json& step : SafeLoad<JsonList>(context, "route")) {
    // A text is taken out with `get`, since `dump` would keep its quotes; thus "12" and 12 both
    // give 12. A step that does not parse is left out of the route.
    const auto id = Strings::TryParseInt(step.is_string() ? step.get<std::string>() : step.dump());
    if (id) quest.route.push_back(*id);
  }
}

void ReadSteps(const Json& context, user_quest_progress& quest) {
  const auto steps = SafeLoad<JsonMap>(context, "public");
  if (!steps) throw ReadError("the quest has no steps.");
  ForEachEntry(steps, [&](const std::string& key, const Json& step) { quest.step_info.emplace_back(key, step); });
}

}  // namespace

user_quest_progress::Enemies::Enemies(const Json& context)
    : enemy_id(DynamoToInt(context, "enemy_id")), resource_rarity(DynamoToInt(context, "resource_rarity")) {}

user_quest_progress::BattleBonus::BattleBonus(const Json& context)
    : type(DynamoToInt(context, "type")), value(DynamoToInt(context, "value")) {}

user_quest_progress::Reward::Reward(const Json& context)
    : resource_type(DynamoToInt(context, "resource_type")),
      resource_id(DynamoToInt(context, "resource_id")),
      amount(DynamoToInt(context, "amount")) {}

user_quest_progress::StepInfo::StepInfo(const std::string& key, const Json& context) {
  // Returning instead of throwing lets the other steps be read; the null one stays in `step_info`
  // with its defaults.
  if (context.is_null()) {
    LogError("StepInfo error = " + key);
    return;
  }
  step_id = Strings::TryParseInt(key).value_or(0);
  id = DynamoToInt(context, "id");
  value = DynamoToInt(context, "value");
  is_first = SafeLoad<bool>(context, "is_first");
  turn_count = DynamoToInt(context, "turn_count");
  // Without the map, `next_step_id` stays unset rather than empty. An entry "3": 1 becomes
  // flags[3] = 1.
  if (const auto successors = SafeLoad<JsonMap>(context, "next_step")) {
    auto& flags = next_step_id.emplace();
    ForEachEntry(successors, [&](const std::string& step, const Json& flag) {
      flags[Strings::ParseInt(step)] = DynamoToInt(flag);
    });
  }
  ForEachEntry(SafeLoad<JsonMap>(context, "enemies"), [&](const std::string& position, const Json& enemy) {
    enemies[Strings::ParseInt(position)] = Enemies(enemy);
  });
}

user_quest_progress::PartyStatus::PartyStatus(const std::string& key, const Json& context) {
  if (context.is_null()) return;
  // The member's id is the map's key, not a field; a key that is no number gives 0.
  character_id = Strings::TryParseInt(key).value_or(0);
  hp = DynamoToInt(context, "hp");
  category = DynamoToInt(context, "category");
  slot_no = DynamoToInt(context, "slot_no");
  ailment_id = SafeLoad<std::optional<std::string>>(context, "ailment_id");
  ailment_turn = SafeLoad<std::optional<std::string>>(context, "ailment_turn");
  is_guest = SafeLoad<bool>(context, "is_guest");
  is_lock = SafeLoad<bool>(context, "is_lock");
}

user_quest_progress::user_quest_progress(const Json& context) {
  if (context.is_null()) {
    LogError("called?");
    return;
  }
  // The order matters on failure: parts read before the exception are kept, and later ones stay at
  // their defaults. If reading `reward` throws, the items are there but route and steps are empty.
  try {
    ReadNumbers(context, *this);
    ReadParty(context, *this);
    drop_list = ReadRewards(context, "drop_list");
    ReadItems(context, *this);
    reward = ReadRewards(context, "reward");
    // `GetDateTime` gives the greatest date for a missing key, so this check keeps an absent value
    // from turning into a real date.
    if (FindValue(context, "battle_lose")) battle_lose = GetDateTime(context, "battle_lose");
    ReadRoute(context, *this);
    ReadSteps(context, *this);
  } catch (const std::exception&) {
    LogError("server_data_is_crush.");
  }
}

}  // namespace VL::API
