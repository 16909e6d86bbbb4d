#pragma once

#include <optional>
#include <vector>

#include "base/OrderedMap.h"

namespace VL {

/// A command chosen for a party member.
struct QuestCommandParam {
  static constexpr int GUARD = 0;

  /// By effect, from 0. An effect without an entry is not used; for one without a list the rules pick the targets.
  using Targets = OrderedMap<int, std::optional<std::vector<int>>>;

  Targets TARGET;
  int SKILL_ID = GUARD;
};

}  // namespace VL
