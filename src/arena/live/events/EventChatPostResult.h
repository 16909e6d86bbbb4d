#pragma once

#include <string>

#include "arena/live/events/EventBase.h"
#include "base/DateTime.h"

namespace VL::Events {

/// A line that somebody posted; the poster is `user_id` and the text `message`.
struct EventChatPostResult : EventBase {
  EventChatPostResult() = default;
  explicit EventChatPostResult(const SocketIOClient::Message& e);

  int id = 0;
  int type = 0;  ///< 1 a comment, 2 a stamp
  std::string name;
  DateTime posted_at;
};

}  // namespace VL::Events
