/*
 * Tells from the time of day whether an arena slot is near, running or over, and how long remains.
 * StateAt makes that decision for both IsArenaTime and the countdown. The caller passes in the
 * current time, so the results depend on the arguments and the slots alone.
 */
#include "home/ArenaTimes.h"

#include <algorithm>

#include "master/DBManager.h"

namespace VL {
namespace {

constexpr TimeSpan WAITING_TIME(0, 10, 0);
constexpr TimeSpan ONE_DAY(24, 0, 0);

// Empty once the slot is over for today.
std::optional<ArenaCountdown> CountDownTo(const ArenaSlot& slot, TimeSpan now) {
  // For a slot from 12:00 to 12:30, 11:55 gives WAIT with 5 minutes, 12:10 gives BATTLE with 20
  // minutes, and 12:30 gives nothing.
  const GvGType state = slot.StateAt(now);
  if (state == GvGType::BATTLE) return ArenaCountdown{state, slot.end - now};
  if (now < slot.begin) return ArenaCountdown{state, slot.begin - now};
  return std::nullopt;
}

}  // namespace

std::optional<ArenaSlot> ArenaSlot::Between(std::optional<DateTime> begin, std::optional<DateTime> end) {
  if (!begin || !end) return std::nullopt;
  return ArenaSlot{begin->TimeOfDay(), end->TimeOfDay()};
}

std::vector<ArenaSlot> ArenaSlot::OfEntries(std::vector<int> entryIDs) {
  // CountDownToArena walks the slots in this order and takes the first of them as tomorrow's.
  std::ranges::sort(entryIDs);
  std::vector<ArenaSlot> slots;
  for (const int id : entryIDs) {
    const StructGvgEntry* entry = DBManager::Inst().GetGvgEntry_ID(id);
    if (!entry) continue;
    if (const auto slot = Between(DateTime::TryParse(entry->begin_at), DateTime::TryParse(entry->end_at))) {
      slots.push_back(*slot);
    }
  }
  return slots;
}

GvGType ArenaSlot::StateAt(TimeSpan now) const {
  if (now < begin) return now >= begin - WAITING_TIME ? GvGType::WAIT : GvGType::NONE;
  // The end is exclusive: at that very moment the battle is over.
  return now < end ? GvGType::BATTLE : GvGType::NONE;
}

bool IsArenaTime(const std::optional<ArenaSlot>& battle, const std::vector<ArenaSlot>& entries, TimeSpan now) {
  const auto isOn = [now](const ArenaSlot& slot) { return slot.StateAt(now) != GvGType::NONE; };
  return battle ? isOn(*battle) : std::ranges::any_of(entries, isOn);
}

ArenaCountdown CountDownToArena(bool isMatched, const std::optional<ArenaSlot>& battle,
                                const std::vector<ArenaSlot>& entries, TimeSpan now) {
  if (isMatched && battle) return CountDownTo(*battle, now).value_or(ArenaCountdown{});
  if (entries.empty()) return {};

  // A player without a match has missed the nearest slot, and is shown the one after it if there is one.
  int slotsToPass = isMatched ? 0 : 1;
  std::optional<ArenaCountdown> shown;
  for (const ArenaSlot& slot : entries) {
    const std::optional<ArenaCountdown> countdown = CountDownTo(slot, now);
    if (!countdown) continue;
    shown = countdown;
    // With slots at 12:00 and 18:00 and the time 11:00, a player without a match passes the first
    // and is shown 7 hours. If the first is the last one left, it stays in shown.
    if (slotsToPass-- == 0) break;
  }
  // Everything is over for today, so count to tomorrow's first slot: 12:00 seen from 22:00 is 12 +
  // 24 - 22 = 14 hours.
  return shown.value_or(ArenaCountdown{GvGType::NONE, entries.front().begin + ONE_DAY - now});
}

}  // namespace VL
