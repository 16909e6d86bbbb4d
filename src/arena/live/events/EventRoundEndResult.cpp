/*
 * Keeps the whole argument map, and the battle field if present, as raw Json without typed
 * records.
 */
#include "arena/live/events/EventRoundEndResult.h"

#include "arena/live/records/RecordReading.h"

namespace VL::Events {

EventRoundEndResult::EventRoundEndResult(const SocketIOClient::Message& e) : EventBase(e), json(args) {
  if (const Json* field = MapOf(args, "battle_field")) battle_field = *field;
}

}  // namespace VL::Events
