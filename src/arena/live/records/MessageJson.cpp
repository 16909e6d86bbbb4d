#include "arena/live/records/MessageJson.h"

#include "base/DictionaryExtension.h"

namespace VL::Events {

MessageJson::MessageJson(const Json& map)
    : id(SafeLoad<int>(map, "id")),
      type(SafeLoad<int>(map, "type")),
      user_id(SafeLoad<int>(map, "user_id")),
      name(SafeLoad<std::string>(map, "name")),
      message(SafeLoad<std::string>(map, "message")),
      posted_at(GetDateTime(map, "posted_at")) {}

}  // namespace VL::Events
