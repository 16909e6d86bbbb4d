#pragma once

#include "base/Json.h"
#include "net/replies/RecruitRecords.h"

namespace VL::API {

/// The reply of "/user_recruit/scout_sheet": the player's own sheet.
struct EventScoutSheet : ScoutSheet {
  EventScoutSheet() = default;
  explicit EventScoutSheet(const Json& context);
};

}  // namespace VL::API
