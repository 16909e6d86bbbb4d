/*
 * Builds one record for each map that ForEachMap hands over and appends it in that order.
 */
#include "arena/live/events/EventChatGetResult.h"

#include "arena/live/records/RecordReading.h"

namespace VL::Events {

EventChatGetResult::EventChatGetResult(const SocketIOClient::Message& e) : EventBase(e) {
  ForEachMap(args, "message_list", [&](const Json& element) { messageList.emplace_back(element); });
}

}  // namespace VL::Events
