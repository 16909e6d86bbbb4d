/*
 * Copies the member's new values from the top level of `args`, which the base has filled by then,
 * and takes the character's id from a nested map.
 */
#include "arena/live/events/EventPartyChangeResult.h"

#include "arena/live/records/RecordReading.h"

namespace VL::Events {

EventPartyChangeResult::EventPartyChangeResult(const SocketIOClient::Message& e)
    : EventBase(e),
      guild_id(Read<int>(args, "guild_id")),
      max_hp(Read<int>(args, "max_hp")),
      attack(Read<int>(args, "attack")),
      defense(Read<int>(args, "defense")),
      magic_attack(Read<int>(args, "magic_attack")),
      magic_defense(Read<int>(args, "magic_defense")),
      st(Read<int>(args, "st")),
      max_st(Read<int>(args, "max_st")),
      dynamis_gauge(Read<int>(args, "dynamis_gauge")),
      base_amount_st_recovery(Read<int>(args, "base_amount_st_recovery")),
      max_dynamis_gauge(Read<int>(args, "max_dynamis_gauge")) {
  // The id lies one map down. Without that map it stays 0, while the other fields are still read.
  if (const Json* dynamis = MapOf(args, "dynamis_character")) {
    dynamis_character_id = Read<int>(*dynamis, "character_id");
  }
}

}  // namespace VL::Events
