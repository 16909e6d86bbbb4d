/*
 * Turns the argument map into typed fields, then into a list of units and an optional battle
 * field. The base must be built first, because every initializer reads the `args` it fills.
 */
#include "arena/live/events/EventBattleJoinResult.h"

#include "arena/live/records/RecordReading.h"

namespace VL::Events {

EventBattleJoinResult::EventBattleJoinResult(const SocketIOClient::Message& e)
    : EventBase(e),
      guild_id(Read<int>(args, "guild_id")),
      st(Read<float>(args, "st")),
      max_st(Read<int>(args, "max_st")),
      st_updated_at(ReadDate(args, "st_updated_at")),
      base_amount_st_recovery(Read<float>(args, "base_amount_st_recovery")),
      max_dynamis_gauge(Read<int>(args, "max_dynamis_gauge")),
      stun_begin_at(ReadDate(args, "stun_begin_at")),
      cool_time_end_at(ReadDate(args, "cool_time_end_at")),
      selected_party(Read<int>(args, "selected_party")),
      unit_name(Read<std::string>(args, "unit_name")) {
  ForEachMap(args, "unit", [&](const Json& element) { unit.emplace_back(element); });
  // `guild_id` is already set here, so it can be handed on. Without the map, `battleField` stays
  // empty.
  if (const Json* field = MapOf(args, "battle_field")) battleField.emplace(*field, guild_id);
}

}  // namespace VL::Events
