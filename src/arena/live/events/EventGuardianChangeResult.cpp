/*
 * Reads the guild and its members in the initializers, then builds the guardian only if its map is
 * there.
 */
#include "arena/live/events/EventGuardianChangeResult.h"

#include "arena/live/records/RecordReading.h"

namespace VL::Events {

EventGuardianChangeResult::EventGuardianChangeResult(const SocketIOClient::Message& e)
    : EventBase(e), guild_id(Read<int>(args, "guild_id")), members(MembersOf(args)) {
  if (const Json* active = MapOf(args, "guardian")) guardian.emplace(*active);
}

}  // namespace VL::Events
