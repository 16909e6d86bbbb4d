#pragma once

#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Json.h"
#include "net/replies/RecruitRecords.h"

namespace VL::API {

/// The reply of "/guild_recruit/recruit": who asks to join the guild, and whom it has invited.
struct EventGuildRecruit : MoveRegulation {
  struct JoinRequest {
    JoinRequest() = default;
    explicit JoinRequest(const Json& context);

    int user_id = 0;
    std::string name;
    std::string last_login;
    int leader_character_id = 0;
    int total_power = 0;
    DateTime created_at;
  };

  struct InviteRequests : PlayerListing {
    InviteRequests() = default;
    explicit InviteRequests(const Json& context);

    DateTime created_at;
    std::string last_login;
  };

  EventGuildRecruit() = default;
  explicit EventGuildRecruit(const Json& context);

  std::vector<JoinRequest> join_requests;
  std::vector<InviteRequests> invite_requests;
};

}  // namespace VL::API
