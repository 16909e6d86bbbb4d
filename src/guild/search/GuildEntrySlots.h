#pragma once

#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "master/records/ArenaRecords.h"
#include "net/RequestFields.h"
#include "net/replies/GuildRecords.h"

namespace VL {

class Image;
class Text;

/// The three daily arena times, as the recruiting cards and sheets show them: the first three rows of `m_gvg_entry`,
/// whose flags are `entry_12`, `entry_21` and `entry_23` in that order.
class GuildEntrySlots {
 public:
  static constexpr int SLOT_COUNT = 3;
  using Labels = std::array<Ref<Text>, SLOT_COUNT>;
  using Checks = std::array<Ref<Image>, SLOT_COUNT>;

  /// "HH:mm~" of the row's start.
  static std::string TimeLabel(const StructGvgEntry& row);
  /// Labels each time and ticks it when its flag is set. A row past the third is a fault in the tables, and is logged.
  static void Show(const Labels& labels, const Checks& checks, const API::ArenaEntries& flags);
  /// The flag of slot `index` (0 to 2).
  static bool& Flag(API::ArenaEntries& flags, int index);
  static bool Flag(const API::ArenaEntries& flags, int index);
  /// What a request sends for the flags: the row's id for each one set, nothing for the others.
  static API::EntryTimes RequestIds(const API::ArenaEntries& flags);
};

}  // namespace VL
