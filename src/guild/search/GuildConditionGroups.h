#pragma once

#include <vector>

#include "guild/GuildTopUtils.h"

namespace VL {

/// The choice rows that the searches and the scout sheet share: one for the arena times, and one for each table of the
/// recruiting profile.
class GuildConditionGroups {
 public:
  /// The values of a table in its order.
  static std::vector<int> Keys(GuildTopUtils::GuildInfoType type);
  /// The ids of the arena time rows, in order.
  static std::vector<int> EntryIDs();

  /// Several times may be chosen; `selectIDs` are row ids. `tapped(isSelect, index, id)` hears each tap.
  static void InitEntryTimes(GuildTopUtils::SelectButtonGroup& group, const std::vector<int>& selectIDs,
                             Action<bool, int, int> tapped);
  /// One value of the table, titled with its kind; `selectIDs` is empty to show none chosen.
  static void InitSingle(GuildTopUtils::SelectButtonGroup& group, GuildTopUtils::GuildInfoType type,
                         const std::vector<int>& selectIDs, Action<bool, int, int> tapped);
};

}  // namespace VL
