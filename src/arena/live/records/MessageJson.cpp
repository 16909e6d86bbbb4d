/*
 * Builds a chat record from a JSON map; a missing or unreadable posting time becomes the greatest
 * date, and other unreadable fields their type's default.
 */
#include "arena/live/records/MessageJson.h"

#include "arena/live/records/RecordReading.h"
#include "base/DictionaryExtension.h"

namespace VL::Events {

MessageJson::MessageJson(const Json& map)
    : id(Read<int>(map, "id")),
      type(Read<int>(map, "type")),
      user_id(Read<int>(map, "user_id")),
      name(Read<std::string>(map, "name")),
      message(Read<std::string>(map, "message")),
      posted_at(ReadDate(map, "posted_at")) {}

}  // namespace VL::Events
