#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Json.h"
#include "base/OrderedMap.h"
#include "player/PartySlot.h"
#include "player/combat/QuestActionParam.h"

namespace VL {

struct QuestAilment;
struct QuestPlayerParam;
struct StructScenarioGuest;

/// Where the quest flow stands. It is saved with the record, so that a relaunch resumes there.
enum class QuestPhase {
  ActStart,
  InputWait,
  StepStart,
  BattleStart,
  Event,
  Continue,
  BattleEnd,
  StepEnd,
  ActEnd,
  Scenario
};

}  // namespace VL

namespace VL::API {

/// The quest being played: what the server last said of it, and what the client has added since.
struct user_quest_progress {
  struct Enemies {
    Enemies() = default;
    explicit Enemies(const Json& context);

    int enemy_id = 0;
    int resource_rarity = 0;  ///< The `EBoxRank` of its drop, which the server fixes before the battle.
  };

  struct StepInfo {
    StepInfo() = default;
    StepInfo(const std::string& key, const Json& context);

    int step_id = 0;
    /// Successor to flag; 1 puts the route under the act's branch condition. Absent on a last step.
    std::optional<OrderedMap<int, int>> next_step_id;
    int id = 0;     ///< The event type.
    int value = 0;  ///< For a battle, the enemy group.
    bool is_first = false;
    OrderedMap<int, Enemies> enemies;  ///< By position in the group, from 1.
    int turn_count = 0;
  };

  struct BattleBonus {
    BattleBonus() = default;
    explicit BattleBonus(const Json& context);

    int type = 0;
    int value = 0;
  };

  struct Reward {
    Reward() = default;
    explicit Reward(const Json& context);

    int resource_type = 0;  ///< An `EItemCategory`.
    int resource_id = 0;
    int amount = 0;
  };

  struct PartyStatus {
    PartyStatus() = default;
    PartyStatus(const std::string& key, const Json& context);
    /// A guest.
    PartyStatus(int guestId, bool isLock, int startHp, int startCategory, int slotNo);

    int GetUniqueID() const { return PartySlot::UniqueID(category, slot_no); }
    void SetHP(int value) { hp = value; }
    void SetPosition(int newCategory, int slotNo);
    /// Writes the two ailment lists, which carry ailments over to the next battle.
    void SetAilment(const std::vector<QuestAilment>& ailments);
    /// The member's battle part, with the skills that it has learnt.
    QuestPlayerParam GetQuestPlayerParam() const;

    int character_id = 0;  ///< For a guest, the guest id.
    int hp = 0;
    int category = 0;
    int slot_no = 0;
    std::optional<std::string> ailment_id;  ///< Comma-separated, parallel to `ailment_turn`.
    std::optional<std::string> ailment_turn;
    bool is_guest = false;
    bool is_lock = false;
  };

  user_quest_progress() = default;
  /// Never throws: a damaged reply is logged, and what was read before the damage stays.
  explicit user_quest_progress(const Json& context);

  /// Lets the guests of a scene join or leave.
  void SetGuest(const StructScenarioGuest& change);
  /// Puts a guest in the last main slot that no guest holds; whoever stood there becomes a sub member.
  void AddGuest(int guestId);
  /// The first sub member takes the main slot that the guest leaves.
  void RemoveGuest(int guestId);
  void SetQuestItem(int itemId, int amount) { quest_items[itemId] = amount; }

  int quest_id = 0;
  int step_id = 0;
  std::vector<StepInfo> step_info;
  BattleBonus now_battle_bonus;
  BattleBonus prev_battle_bonus;
  QuestPhase phase = QuestPhase::ActStart;
  int party_id = 0;
  std::vector<PartyStatus> party_status;
  std::vector<Reward> drop_list;
  OrderedMap<int, int> quest_items;  ///< Item id to the amount left.
  int total_money = 0;
  bool is_first_act = false;
  bool is_result = false;
  std::vector<Reward> reward;
  int add_exp = 0;
  int memory_stone_type = 0;
  int add_money = 0;
  DateTime battle_lose;
  std::vector<int> route;  ///< The steps walked so far.

  // The client's own state, which no reply carries.
  std::vector<int> already_read_scenario;
  OrderedMap<int, int> scenario_select_step_ids;  ///< Step to the successor that its scene's choice picked.
  int scenario_background = 0;
  int select_step_id = 0;
  std::vector<QuestActionParam> item_action_params;  ///< Items used since the last reply.
};

// The form in which the client saves the record, which is not the form of a reply.
void to_json(Json& json, const user_quest_progress& record);
void from_json(const Json& json, user_quest_progress& record);
/// A member's saved form is also what quest requests carry.
void to_json(Json& json, const user_quest_progress::PartyStatus& record);

}  // namespace VL::API
