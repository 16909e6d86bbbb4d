/*
 * Both gauge fields start from their defaults and are filled in place once the base has set
 * `args`.
 */
#include "arena/live/events/EventDynamisOffResult.h"

#include "arena/live/records/RecordReading.h"

namespace VL::Events {

EventDynamisOffResult::EventDynamisOffResult(const SocketIOClient::Message& e) : EventBase(e) {
  ReadIfPresent(args, "dynamis_gauge", dynamis_gauge);
  ReadIfPresent(args, "dynamis_gauge_updated_at", dynamis_gauge_updated_at);
}

}  // namespace VL::Events
