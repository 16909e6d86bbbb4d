#include "net/replies/GuildRecords.h"

#include "net/replies/ReplyReader.h"

namespace VL::API {

ArenaEntries::ArenaEntries(const Json& context) {
  const ReplyReader read(context);
  read.Flag("entry_12", entry_12);
  read.Flag("entry_21", entry_21);
  read.Flag("entry_23", entry_23);
}

guild::guild(const Json& context) {
  const ReplyReader read(context);
  read("id", id);
  read("name", name);
  read("lv", lv);
  read("rank", rank);
  read("title_id", title_id);
  read("max_member", max_member);
}

guild_member::guild_member(const Json& context) {
  const ReplyReader read(context);
  read("user_id", user_id);
  read("leader_character_id", leader_character_id);
  read("name", name);
  read("total_power", total_power);
  read("role_request", role_request);
  read("post_id", post_id);
  read("last_login", last_login);
  read("last_guild_login", last_guild_login);
}

guild_recruit::guild_recruit(const Json& context) : ArenaEntries(context) {
  const ReplyReader read(context);
  read("mood", mood);
  read("experience", experience);
  read("role", role);
  read("auto_join", auto_join);
  read("comment", comment);
}

guild_board_comment::guild_board_comment(const Json& context) {
  const ReplyReader read(context);
  read("user_id", user_id);
  read("favorite_character_id", favorite_character_id);
  read("comment", comment);
  read.Required("created_at", created_at);
}

guild_post::guild_post(const Json& context) {
  const ReplyReader read(context);
  read("id", id);
  read("post_id", post_id);
  read("user_id", user_id);
  read("can_set", can_set);
}

void ArenaEntries::ReadNonZero(const Json& context) {
  const ReplyReader read(context);
  read.NonZero("entry_12", entry_12);
  read.NonZero("entry_21", entry_21);
  read.NonZero("entry_23", entry_23);
}

}  // namespace VL::API
