/*
 * Adds no fields, so the base constructor does all the reading.
 */
#include "arena/live/events/EventDynamisOnResult.h"

#include "arena/live/records/RecordReading.h"

namespace VL::Events {

EventDynamisOnResult::EventDynamisOnResult(const SocketIOClient::Message& e) : EventBase(e) {}

}  // namespace VL::Events
