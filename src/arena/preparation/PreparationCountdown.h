#pragma once

#include <optional>
#include <vector>

#include "base/DateTime.h"
#include "home/ArenaTimes.h"

namespace VL {

/// What the preparation screen counts down to, recomputed from the clock on every step.
struct PreparationCountdown {
  /// Minutes and seconds, during a battle; hours and minutes otherwise.
  bool isSeconds = false;
  GvGType gvgType = GvGType::NONE;
  std::optional<TimeSpan> gvgTimeSpan = {};

  /// One of the guild's daily windows, by the time of day of its begin and end.
  struct Window {
    int id = 0;
    TimeSpan begin;
    TimeSpan end;
  };

  /// The guild's state as the preparation page gave it on entry.
  struct Inputs {
    int guild_battle_status = 0;
    bool is_battle_member = false;
    std::optional<DateTime> battle_begin_at = {};
    std::optional<DateTime> battle_end_at = {};
    /// The entered windows, ascending by id; unknown rows left out.
    std::vector<Window> entries = {};
  };

  /// The windows of those `m_gvg_entry` rows, ascending by id. Rows that are missing or unreadable are left out.
  static std::vector<Window> WindowsOf(std::vector<std::int64_t> entryIDs);
  static PreparationCountdown At(const Inputs& inputs, DateTime now);
};

}  // namespace VL
