#pragma once

#include "arena/live/events/EventBase.h"

namespace VL::Events {

/// Whether the member `user_id` is online.
struct EventBattleFeed : EventBase {
  EventBattleFeed() = default;
  explicit EventBattleFeed(const SocketIOClient::Message& e);

  int is_online = 0;
};

}  // namespace VL::Events
