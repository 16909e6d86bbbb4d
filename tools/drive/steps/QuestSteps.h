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

}  // namespace VL::Drive
