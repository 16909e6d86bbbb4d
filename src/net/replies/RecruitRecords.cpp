/*
 * Builds the recruiting records in layers: each derived constructor hands the whole map to its
 * base and then reads its own fields from that same map.
 */
#include "net/replies/RecruitRecords.h"

#include "player/records/FieldReader.h"

namespace VL::API {

ScoutSheet::ScoutSheet(const Json& context) : ArenaEntries(context) {
  VL_READ_FIELDS(context, activity, style, role, comment);
}

// The arena entries and recruiting settings are already filled when this body runs.
GuildListing::GuildListing(const Json& context) : guild_recruit(context) {
  VL_READ_FIELDS(context, guild_id, name, lv, rank, user_id, user_name, favorite_character_id);
  FieldReader(context).Required("created_at", created_at);
}

PlayerListing::PlayerListing(const Json& context) : ScoutSheet(context) {
  VL_READ_FIELDS(context, user_id, name, leader_character_id, total_power);
}

MoveRegulation::MoveRegulation(const Json& context) {
  const FieldReader read(context);
  // The fields are not spelled like their keys, so each key is given by hand.
  read("move_limitation", moveLimitation);
  read("regulation_message", regulationMessage);
}

}  // namespace VL::API
