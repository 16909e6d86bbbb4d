#pragma once

#include <vector>

#include "arena/live/events/EventBase.h"
#include "arena/live/records/MessageJson.h"

namespace VL::Events {

/// A page of the chat.
struct EventChatGetResult : EventBase {
  EventChatGetResult() = default;
  explicit EventChatGetResult(const SocketIOClient::Message& e);

  std::vector<MessageJson> messageList;
};

}  // namespace VL::Events
