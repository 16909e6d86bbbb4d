#include "net/replies/ArenaSchedule.h"

#include "net/replies/ReplyReader.h"

namespace VL::API {

ArenaSchedule::ArenaSchedule(const Json& context) {
  const ReplyReader read(context);
  read("guild_battle_entries", guild_battle_entries);
  read("battle_begin_at", battle_begin_at);
  read("battle_end_at", battle_end_at);
  read("is_battle_member", is_battle_member);
}

}  // namespace VL::API
