#pragma once

#include <optional>
#include <vector>

#include "base/DateTime.h"

// The guild's arena hours, as the footer and the home screen count them. Only the time of day matters.
namespace VL {

enum class GvGType { NONE, MATCHING, WAIT, BATTLE };

struct ArenaSlot {
  /// Empty unless both ends are known.
  static std::optional<ArenaSlot> Between(std::optional<DateTime> begin, std::optional<DateTime> end);
  /// The slots of those rows of `m_gvg_entry`, by ascending id. Unknown rows and unreadable dates are left out.
  static std::vector<ArenaSlot> OfEntries(std::vector<int> entryIDs);

  /// WAIT in the ten minutes before the slot, BATTLE during it.
  GvGType StateAt(TimeSpan now) const;

  TimeSpan begin;
  TimeSpan end;
};

struct ArenaCountdown {
  GvGType type = GvGType::NONE;
  /// To the end of a battle, or else to its beginning.
  std::optional<TimeSpan> remaining = {};
};

/// Whether the footer lights its commands up: the matched battle decides, or without one any of the entries.
bool IsArenaTime(const std::optional<ArenaSlot>& battle, const std::vector<ArenaSlot>& entries, TimeSpan now);

/// What the home screen's timer shows. `isMatched` is for a player who fights in a matched battle.
ArenaCountdown CountDownToArena(bool isMatched, const std::optional<ArenaSlot>& battle,
                                const std::vector<ArenaSlot>& entries, TimeSpan now);

}  // namespace VL
