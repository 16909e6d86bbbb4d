#pragma once

#include <string>

#include "base/DateTime.h"
#include "base/Json.h"
#include "net/replies/GuildRecords.h"

namespace VL::API {

/// What a player tells the guilds that scout for members.
struct ScoutSheet : ArenaEntries {
  ScoutSheet() = default;
  explicit ScoutSheet(const Json& context);

  int activity = 0;
  int style = 0;
  int role = 0;
  std::string comment;
};

/// A guild as a player who looks for one sees it.
struct GuildListing : guild_recruit {
  GuildListing() = default;
  explicit GuildListing(const Json& context);

  int guild_id = 0;
  std::string name;
  int lv = 0;
  int rank = 0;
  int user_id = 0;
  std::string user_name;
  int favorite_character_id = 0;
  DateTime created_at;
};

/// A player as a guild that looks for members sees them.
struct PlayerListing : ScoutSheet {
  PlayerListing() = default;
  explicit PlayerListing(const Json& context);

  int user_id = 0;
  std::string name;
  int leader_character_id = 0;
  int total_power = 0;
};

struct MoveRegulation {
  MoveRegulation() = default;
  explicit MoveRegulation(const Json& context);

  int moveLimitation = 0;         ///< Not 0 while the recruiting actions are closed.
  std::string regulationMessage;  ///< Explains why.
};

}  // namespace VL::API
