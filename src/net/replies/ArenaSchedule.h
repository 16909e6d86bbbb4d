#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/DateTime.h"
#include "base/Json.h"

namespace VL::API {

/// When the player's guild fights.
struct ArenaSchedule {
  ArenaSchedule() = default;
  explicit ArenaSchedule(const Json& context);

  std::vector<std::int64_t> guild_battle_entries;  ///< The rows of `m_gvg_entry` that the guild has signed up for.
  std::optional<DateTime> battle_begin_at;
  std::optional<DateTime> battle_end_at;
  bool is_battle_member = false;  ///< The player fights in the matched battle.
};

}  // namespace VL::API
