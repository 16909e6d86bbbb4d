#include "arena/live/events/EventChatPostResult.h"

#include "arena/live/records/RecordReading.h"

namespace VL::Events {

EventChatPostResult::EventChatPostResult(const SocketIOClient::Message& e)
    : EventBase(e),
      id(SafeLoad<int>(args, "id")),
      type(SafeLoad<int>(args, "type")),
      name(SafeLoad<std::string>(args, "name")),
      posted_at(GetDateTime(args, "posted_at")) {}

}  // namespace VL::Events
