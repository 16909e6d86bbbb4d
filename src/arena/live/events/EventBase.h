#pragma once

#include <optional>
#include <string>

#include "base/Json.h"
#include "engine/socket/SocketIOClient.h"

namespace VL::Events {

/// What every answer of the arena server says: whether it worked, whom it concerns and why not.
struct EventBase {
  EventBase() = default;
  /// Reads the common fields of the event's argument map. An event that tells the time resets the server clock.
  explicit EventBase(const SocketIOClient::Message& e);

  int result = 0;  ///< 0 for success
  int user_id = 0;
  std::optional<std::string> message;

 protected:
  /// The event's argument map.
  Json args = Json::object();
};

}  // namespace VL::Events
