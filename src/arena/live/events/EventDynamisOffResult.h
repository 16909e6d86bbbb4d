#pragma once

#include "arena/live/events/EventBase.h"
#include "base/DateTime.h"

namespace VL::Events {

/// A member has left dynamis mode.
struct EventDynamisOffResult : EventBase {
  EventDynamisOffResult() = default;
  explicit EventDynamisOffResult(const SocketIOClient::Message& e);

  int dynamis_gauge = 0;
  DateTime dynamis_gauge_updated_at;
};

}  // namespace VL::Events
