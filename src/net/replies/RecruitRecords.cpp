#include "net/replies/RecruitRecords.h"

#include "net/replies/ReplyReader.h"

namespace VL::API {

ScoutSheet::ScoutSheet(const Json& context) : ArenaEntries(context) {
  const ReplyReader read(context);
  read("activity", activity);
  read("style", style);
  read("role", role);
  read("comment", comment);
}

GuildListing::GuildListing(const Json& context) : guild_recruit(context) {
  const ReplyReader read(context);
  read("guild_id", guild_id);
  read("name", name);
  read("lv", lv);
  read("rank", rank);
  read("user_id", user_id);
  read("user_name", user_name);
  read("favorite_character_id", favorite_character_id);
  read.Required("created_at", created_at);
}

PlayerListing::PlayerListing(const Json& context) : ScoutSheet(context) {
  const ReplyReader read(context);
  read("user_id", user_id);
  read("name", name);
  read("leader_character_id", leader_character_id);
  read("total_power", total_power);
}

MoveRegulation::MoveRegulation(const Json& context) {
  const ReplyReader read(context);
  read("move_limitation", moveLimitation);
  read("regulation_message", regulationMessage);
}

}  // namespace VL::API
