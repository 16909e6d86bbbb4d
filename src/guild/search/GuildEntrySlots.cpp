/*
 * Links the rows of the arena time table to three fixed flags purely by position: row 0 goes with
 * the first flag, row 1 with the second, row 2 with the third. Show and RequestIds both walk the
 * rows this way, so reordering the table changes which time a flag stands for.
 */
#include "guild/search/GuildEntrySlots.h"

#include "base/DateTime.h"
#include "base/Log.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"

namespace VL {

std::string GuildEntrySlots::TimeLabel(const StructGvgEntry& row) {
  return DateTime::Parse(row.begin_at).ToString("HH:mm") + "~";
}

void GuildEntrySlots::Show(const Labels& labels, const Checks& checks, const API::ArenaEntries& flags) {
  const Rows<StructGvgEntry> rows = DBManager::Inst().GetGvgEntry();
  for (size_t index = 0; index < rows.size(); ++index) {
    // Labels and checks have only three places, so a further row must not reach the indexing
    // below. With fewer than three rows, the remaining widgets are left untouched.
    if (index >= SLOT_COUNT) {
      LogError("想定外のマッチングデータです！ : id " + std::to_string(rows[index]->id));
      continue;
    }
    labels[index]->SetText(TimeLabel(*rows[index]));
    checks[index]->LoadSprite(Flag(flags, static_cast<int>(index)) ? "Textures/ui/guild/check_1"
                                                                   : "Textures/ui/guild/check_2");
  }
}

bool& GuildEntrySlots::Flag(API::ArenaEntries& flags, int index) {
  switch (index) {
    case 0: return flags.entry_12;
    case 1: return flags.entry_21;
    // Every index other than 0 and 1 lands here, so callers must keep the index in range
    // themselves.
    default: return flags.entry_23;
  }
}

bool GuildEntrySlots::Flag(const API::ArenaEntries& flags, int index) {
  // The copy lets the const overload reuse the single switch above without giving out write access
  // to the caller's flags.
  API::ArenaEntries copy = flags;
  return Flag(copy, index);
}

API::EntryTimes GuildEntrySlots::RequestIds(const API::ArenaEntries& flags) {
  const Rows<StructGvgEntry> rows = DBManager::Inst().GetGvgEntry();
  API::EntryTimes ids{};
  for (size_t index = 0; index < rows.size() && index < SLOT_COUNT; ++index) {
    // Ids keep their slot and are not packed together: with rows 4, 5 and 6 and the first and
    // third flags set, 4 goes to place 0 and 6 to place 2.
    if (Flag(flags, static_cast<int>(index))) ids[index] = rows[index]->id;
  }
  return ids;
}

}  // namespace VL
