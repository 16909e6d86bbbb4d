#include "arena/live/events/EventPartyChangeResult.h"

#include "arena/live/records/RecordReading.h"

namespace VL::Events {

EventPartyChangeResult::EventPartyChangeResult(const SocketIOClient::Message& e)
    : EventBase(e),
      guild_id(SafeLoad<int>(args, "guild_id")),
      max_hp(SafeLoad<int>(args, "max_hp")),
      attack(SafeLoad<int>(args, "attack")),
      defense(SafeLoad<int>(args, "defense")),
      magic_attack(SafeLoad<int>(args, "magic_attack")),
      magic_defense(SafeLoad<int>(args, "magic_defense")),
      st(SafeLoad<int>(args, "st")),
      max_st(SafeLoad<int>(args, "max_st")),
      dynamis_gauge(SafeLoad<int>(args, "dynamis_gauge")),
      base_amount_st_recovery(SafeLoad<int>(args, "base_amount_st_recovery")),
      max_dynamis_gauge(SafeLoad<int>(args, "max_dynamis_gauge")) {
  if (const Json* dynamis = MapOf(args, "dynamis_character")) {
    dynamis_character_id = SafeLoad<int>(*dynamis, "character_id");
  }
}

}  // namespace VL::Events
