#pragma once

#include <vector>

#include "sandbox/server/Rewards.h"
#include "tools/drive/Steps.h"

namespace VL::Drive {

struct Departure {
  int partyId = 1;
  std::vector<Sandbox::Resource> supplies;
};

/// Reads `[party N] [item ID AMOUNT]...`.
Departure ReadDeparture(Words& words);
/// Reads the path of a field in a saved record, such as `party_status/0/hp`.
Json::json_pointer ReadField(Words& words);

}  // namespace VL::Drive
