#pragma once

#include "arena/live/events/EventBase.h"

namespace VL::Events {

/// A member has entered dynamis mode.
struct EventDynamisOnResult : EventBase {
  EventDynamisOnResult() = default;
  explicit EventDynamisOnResult(const SocketIOClient::Message& e);
};

}  // namespace VL::Events
