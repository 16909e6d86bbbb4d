/*
 * Adds a guild, a guardian and members keyed by an integer to the common answer fields.
 */
#pragma once

#include <optional>

#include "arena/live/events/EventBase.h"
#include "arena/live/records/GuildJson.h"

namespace VL::Events {

/// A guild has called another guardian.
struct EventGuardianChangeResult : EventBase {
  EventGuardianChangeResult() = default;
  explicit EventGuardianChangeResult(const SocketIOClient::Message& e);

  int guild_id = 0;
  // Empty when the event carried no guardian map.
  std::optional<GuardianJson> guardian;
  OrderedMap<int, MemberJson> members;
};

}  // namespace VL::Events
