/*
 * Describes one page of guilds found by a search, along with the move regulation that stands
 * beside the list in the same reply.
 */
#pragma once

#include <vector>

#include "base/DateTime.h"
#include "base/Json.h"
#include "net/replies/RecruitRecords.h"

namespace VL::API {

/// The reply of "/user_recruit/search_guild".
struct EventSearchGuild : MoveRegulation {
  // Extends the common listing with what only this search adds, so one map fills both parts.
  struct Guilds : GuildListing {
    Guilds() = default;
    explicit Guilds(const Json& context);

    DateTime updated_at;
    bool is_requesting_invite = false;
  };

  EventSearchGuild() = default;
  explicit EventSearchGuild(const Json& context);

  std::vector<Guilds> guilds;
  bool is_next = false;  ///< A further page exists.
};

}  // namespace VL::API
