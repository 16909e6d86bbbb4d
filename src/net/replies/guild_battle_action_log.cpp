#include "net/replies/guild_battle_action_log.h"

#include "net/replies/ReplyReader.h"

namespace VL::API {

guild_battle_action_log::ActionLog::ActionLog(const Json& context) {
  const ReplyReader read(context);
  read("user_id", user_id);
  read("name", name);
  read("character_id", leader_character_id);
  read("skill_id", skill_id);
  read("guild_id", guild_id);
  read("timestamp", timestamp);
  read("messages", message);
}

guild_battle_action_log::guild_battle_action_log(const Json& context) {
  const ReplyReader read(context);
  for (const Json& line : read.List("action_logs")) {
    if (!line.is_object() && !line.is_null()) ReplyReader::Reject("action_logs", "holds what is no map");
    action_logs.emplace_back(line);
  }
}

}  // namespace VL::API
