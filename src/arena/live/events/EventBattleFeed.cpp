#include "arena/live/events/EventBattleFeed.h"

#include "arena/live/records/RecordReading.h"

namespace VL::Events {

// Whether the member is online lies one map down.
EventBattleFeed::EventBattleFeed(const SocketIOClient::Message& e) : EventBase(e) {
  if (const Json* status = MapOf(args, "user_status")) is_online = Read<int>(*status, "is_online");
}

}  // namespace VL::Events
