/*
 * Builds the action log of one battle round, one entry for each element and in the reply's order.
 */
#include "net/replies/guild_battle_action_log.h"

#include "player/records/FieldReader.h"

namespace VL::API {

guild_battle_action_log::ActionLog::ActionLog(const Json& context) {
  VL_READ_FIELDS(context, user_id, name, skill_id, guild_id, timestamp);
  // These two fields are named differently from their keys.
  FieldReader{context}("character_id", leader_character_id)("messages", message);
}

guild_battle_action_log::guild_battle_action_log(const Json& context) {
  for (const Json& line : FieldReader(context).List("action_logs")) {
    // A null line is let through and still gets an entry; a number or text is rejected.
    if (!line.is_object() && !line.is_null()) FieldReader::Reject("action_logs", "holds what is no map");
    action_logs.emplace_back(line);
  }
}

}  // namespace VL::API
