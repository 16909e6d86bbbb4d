#include "arena/live/events/EventBattleJoinResult.h"

#include "arena/live/records/RecordReading.h"

namespace VL::Events {

EventBattleJoinResult::EventBattleJoinResult(const SocketIOClient::Message& e)
    : EventBase(e),
      guild_id(SafeLoad<int>(args, "guild_id")),
      st(SafeLoad<float>(args, "st")),
      max_st(SafeLoad<int>(args, "max_st")),
      st_updated_at(GetDateTime(args, "st_updated_at")),
      base_amount_st_recovery(SafeLoad<float>(args, "base_amount_st_recovery")),
      max_dynamis_gauge(SafeLoad<int>(args, "max_dynamis_gauge")),
      stun_begin_at(GetDateTime(args, "stun_begin_at")),
      cool_time_end_at(GetDateTime(args, "cool_time_end_at")),
      selected_party(SafeLoad<int>(args, "selected_party")),
      unit_name(SafeLoad<std::string>(args, "unit_name")) {
  ForEachMap(args, "unit", [&](const Json& element) { unit.emplace_back(element); });
  if (const Json* field = MapOf(args, "battle_field")) battleField.emplace(*field, guild_id);
}

}  // namespace VL::Events
