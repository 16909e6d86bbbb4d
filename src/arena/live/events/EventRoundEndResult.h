#pragma once

#include <optional>
#include "arena/live/events/EventBase.h"

namespace VL::Events {

/// A round is over; `battle_field` is merged into the current one.
struct EventRoundEndResult : EventBase {
  EventRoundEndResult() = default;
  explicit EventRoundEndResult(const SocketIOClient::Message& e);

  Json json;
  std::optional<Json> battle_field;
};

}  // namespace VL::Events
