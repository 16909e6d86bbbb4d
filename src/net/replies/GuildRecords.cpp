/*
 * Reads the guild records that several replies share. The arena entries are a base part with two
 * ways of reading: the constructor applies the strict rule, and ReadNonZero can be called
 * afterwards to apply the looser one.
 */
#include "net/replies/GuildRecords.h"

#include "player/records/FieldReader.h"

namespace VL::API {

ArenaEntries::ArenaEntries(const Json& context) {
  const FieldReader read(context);
  // Flag accepts only 1, so an entry of 2 is false here.
  read.Flag("entry_12", entry_12);
  read.Flag("entry_21", entry_21);
  read.Flag("entry_23", entry_23);
}

guild::guild(const Json& context) { VL_READ_FIELDS(context, id, name, lv, rank, title_id, max_member); }

guild_member::guild_member(const Json& context) {
  VL_READ_FIELDS(context, user_id, leader_character_id, name, total_power, role_request, post_id, last_login,
                 last_guild_login);
}

// The entries and the settings lie side by side in one map, so the base gets the same context.
guild_recruit::guild_recruit(const Json& context) : ArenaEntries(context) {
  VL_READ_FIELDS(context, mood, experience, role, auto_join, comment);
}

guild_board_comment::guild_board_comment(const Json& context) {
  VL_READ_FIELDS(context, user_id, favorite_character_id, comment);
  FieldReader(context).Required("created_at", created_at);
}

guild_post::guild_post(const Json& context) { VL_READ_FIELDS(context, id, post_id, user_id, can_set); }

// Overwrites all three entries and leaves the other fields of a derived record alone. An entry of
// 2 that the constructor read as false becomes true.
void ArenaEntries::ReadNonZero(const Json& context) {
  const FieldReader read(context);
  read.NonZero("entry_12", entry_12);
  read.NonZero("entry_21", entry_21);
  read.NonZero("entry_23", entry_23);
}

}  // namespace VL::API
