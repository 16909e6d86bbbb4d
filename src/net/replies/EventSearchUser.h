#pragma once

#include <vector>

#include "base/Json.h"
#include "net/replies/RecruitRecords.h"

namespace VL::API {

/// The reply of "/guild_recruit/search_user".
struct EventSearchUser : MoveRegulation {
  struct Users : PlayerListing {
    Users() = default;
    explicit Users(const Json& context);

    bool is_requesting_join = false;
  };

  EventSearchUser() = default;
  explicit EventSearchUser(const Json& context);

  std::vector<Users> users;
  bool is_next = false;  ///< A further page exists.
};

}  // namespace VL::API
