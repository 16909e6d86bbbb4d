#pragma once

#include <optional>
#include <string>
#include <vector>

#include "arena/live/events/EventBase.h"
#include "arena/live/records/BattleFieldJson.h"
#include "arena/live/records/UnitJson.h"

namespace VL::Events {

/// The answer to joining the battle, and to asking for the battle field: the player's state and the whole field.
struct EventBattleJoinResult : EventBase {
  EventBattleJoinResult() = default;
  explicit EventBattleJoinResult(const SocketIOClient::Message& e);

  int guild_id = 0;
  float st = 0;
  int max_st = 0;
  DateTime st_updated_at;
  float base_amount_st_recovery = 0;
  int max_dynamis_gauge = 0;
  DateTime stun_begin_at;
  DateTime cool_time_end_at;
  int selected_party = 0;
  std::string unit_name;
  std::vector<UnitJson> unit;
  std::optional<BattleFieldJson> battleField;
};

}  // namespace VL::Events
