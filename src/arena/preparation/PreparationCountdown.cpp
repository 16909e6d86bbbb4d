/*
 * Works out what the preparation screen counts down to from the guild's state and the clock,
 * keeping nothing between calls. At takes the matched battle's own times when it has them, the
 * home screen's shared countdown for a player outside a matched battle, and otherwise the entered
 * windows in turn. Against sorts the time of day into waiting, battle or still ahead, and its
 * empty result for a finished window lets At pass on to the next one.
 */
#include "arena/preparation/PreparationCountdown.h"

#include <algorithm>

#include "master/DBManager.h"

namespace VL {
namespace {

constexpr double WAITING_MINUTES = 10;

/// The rules of one window for a member of a matched guild; nothing once the window is over for today.
std::optional<PreparationCountdown> Against(TimeSpan begin, TimeSpan end, TimeSpan now) {
  // With a begin of 20:00, 19:50 gives WAIT with ten minutes left, while 19:49 falls through to
  // NONE with eleven.
  if (now.TotalMinutes() >= begin.TotalMinutes() - WAITING_MINUTES && now.TotalMinutes() < begin.TotalMinutes()) {
    return PreparationCountdown{false, GvGType::WAIT, begin - now};
  }
  if (now.TotalMinutes() >= begin.TotalMinutes() && now < end) {
    return PreparationCountdown{true, GvGType::BATTLE, end - now};
  }
  if (now < begin) return PreparationCountdown{false, GvGType::NONE, begin - now};
  return std::nullopt;
}

}  // namespace

std::vector<PreparationCountdown::Window> PreparationCountdown::WindowsOf(std::vector<std::int64_t> entryIDs) {
  // At stops at the first window that is not over and takes the front one for tomorrow, so this
  // order decides its result.
  std::ranges::sort(entryIDs);
  std::vector<Window> windows;
  for (const std::int64_t id : entryIDs) {
    const StructGvgEntry* entry = DBManager::Inst().GetGvgEntry_ID(static_cast<int>(id));
    if (!entry) continue;
    const auto begin = DateTime::TryParse(entry->begin_at), end = DateTime::TryParse(entry->end_at);
    if (begin && end) windows.push_back({static_cast<int>(id), begin->TimeOfDay(), end->TimeOfDay()});
  }
  return windows;
}

PreparationCountdown PreparationCountdown::At(const Inputs& inputs, DateTime now) {
  const TimeSpan timeOfDay = now.TimeOfDay();
  const bool isGuildMatched = inputs.guild_battle_status == 1 || inputs.guild_battle_status == 2;
  const bool isMatched = isGuildMatched && inputs.is_battle_member;

  PreparationCountdown countdown;
  if (inputs.battle_begin_at && isMatched) {
    const TimeSpan end = inputs.battle_end_at ? inputs.battle_end_at->TimeOfDay() : TimeSpan();
    // Once the battle is over the countdown has no time span; the entered windows are not
    // consulted.
    countdown = Against(inputs.battle_begin_at->TimeOfDay(), end, timeOfDay).value_or(PreparationCountdown{});
  } else if (!isMatched) {
    // Whoever fights in no matched battle is shown the window that the home screen's timer counts to, so that the
    // player meets one time on both.
    std::vector<ArenaSlot> slots;
    for (const Window& window : inputs.entries) slots.push_back({window.begin, window.end});
    const ArenaCountdown shown = CountDownToArena(false, std::nullopt, slots, timeOfDay);
    countdown = PreparationCountdown{shown.type == GvGType::BATTLE, GvGType::NONE, shown.remaining};
  } else {
    bool isDecided = false;
    for (const Window& window : inputs.entries) {
      const auto step = Against(window.begin, window.end, timeOfDay);
      if (!step) continue;
      countdown = *step;
      isDecided = true;
      break;
    }
    if (!isDecided && !inputs.entries.empty()) {
      const Window& first = inputs.entries.front();
      // With every window over, the count runs to the front one tomorrow: at 21:00 and a begin of
      // 12:00, next midnight plus 12 hours less now leaves 15 hours.
      countdown = PreparationCountdown{false, GvGType::NONE, now.Date().AddDays(1) + first.begin - now};
    }
  }
  if (!isMatched) countdown.gvgType = GvGType::NONE;
  return countdown;
}

}  // namespace VL
