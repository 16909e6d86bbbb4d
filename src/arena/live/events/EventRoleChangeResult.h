#pragma once

#include "arena/live/events/EventBase.h"

namespace VL::Events {

/// Two members have swapped between the front and the back.
struct EventRoleChangeResult : EventBase {
  EventRoleChangeResult() = default;
  explicit EventRoleChangeResult(const SocketIOClient::Message& e);

  int guild_id = 0;
  int user_id_1 = 0;
  int role_1 = 0;
  int user_id_2 = 0;
  int role_2 = 0;
};

}  // namespace VL::Events
