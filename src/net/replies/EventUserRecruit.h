#pragma once

#include <string>
#include <vector>

#include "base/Json.h"
#include "net/replies/RecruitRecords.h"

namespace VL::API {

/// The reply of "/user_recruit/recruit": the guilds that the player asked to join, and those that invited them.
struct EventUserRecruit {
  using Request = GuildListing;

  EventUserRecruit() = default;
  explicit EventUserRecruit(const Json& context);

  std::vector<Request> join_requests;
  std::vector<Request> invite_requests;
  int move_limitation = 0;
  std::string regulation_message;
  bool is_recruiting = false;
};

}  // namespace VL::API
