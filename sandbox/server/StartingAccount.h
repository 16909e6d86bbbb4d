#pragma once

#include "sandbox/server/Call.h"

namespace VL::Sandbox {

/// Turns the short lists of a starting account ("start_characters", "start_equipment", "start_items",
/// "start_parties") into records, so that they always agree with the master data. See docs/player-data.md.
void ExpandStartingAccount(Call& call);

}  // namespace VL::Sandbox
