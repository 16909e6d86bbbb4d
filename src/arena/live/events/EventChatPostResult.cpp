/*
 * Reads the posted line's own keys from `args`, after the base has taken the poster and the text.
 */
#include "arena/live/events/EventChatPostResult.h"

#include "arena/live/records/RecordReading.h"

namespace VL::Events {

EventChatPostResult::EventChatPostResult(const SocketIOClient::Message& e)
    : EventBase(e),
      id(Read<int>(args, "id")),
      type(Read<int>(args, "type")),
      name(Read<std::string>(args, "name")),
      posted_at(ReadDate(args, "posted_at")) {}

}  // namespace VL::Events
