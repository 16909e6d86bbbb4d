#pragma once

#include <vector>

#include "character/Characters.h"

namespace VL {

/// The player's regular characters, in stored order, without those in `taken`: who may join a party while the
/// player's other parties hold `taken`.
Characters RegularCandidates(const std::vector<int>& taken);

}  // namespace VL
