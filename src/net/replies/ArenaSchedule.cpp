/*
 * Fills the guild's battle schedule from the reply fields that bear the members' names.
 */
#include "net/replies/ArenaSchedule.h"

#include "player/records/FieldReader.h"

namespace VL::API {

ArenaSchedule::ArenaSchedule(const Json& context) {
  VL_READ_FIELDS(context, guild_battle_entries, battle_begin_at, battle_end_at, is_battle_member);
}

}  // namespace VL::API
