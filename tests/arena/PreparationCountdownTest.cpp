/*
 * Checks the countdown on the preparation screen, which works out a phase, a time span and whether
 * to count in seconds from a battle status, a time and the day's windows. The tests pass the time
 * in, so no clock is involved. One test compares the spans with CountDownToArena over a whole day,
 * so the two timers have to agree.
 */
#include <gtest/gtest.h>

#include "arena/preparation/PreparationCountdown.h"

namespace VL {
namespace {

using Window = PreparationCountdown::Window;

const std::vector<Window> NOON_AND_NINE = {{12, TimeSpan(12, 0, 0), TimeSpan(12, 20, 0)},
                                           {21, TimeSpan(21, 0, 0), TimeSpan(21, 20, 0)}};

// All times fall on one fixed day, so spans into the next day come from the countdown and not from
// the test's dates.
DateTime At(int hour, int minute, int second = 0) { return DateTime(2026, 4, 15, hour, minute, second); }

TEST(PreparationCountdown, FollowsTheClockThroughTheWindows) {
  struct Case {
    const char* what;
    int status;
    bool isMember;
    DateTime now;
    GvGType type;
    bool isSeconds;
    std::optional<TimeSpan> span;
  };
  const PreparationCountdown::Inputs battle{1, true, At(12, 0), At(12, 20), NOON_AND_NINE};
  // Someone who is not a member at 11:55 skips the noon window and gets 21:00 minus 11:55, which
  // is 9:05. At 23:30 the next begin is noon tomorrow, 12:30 away. The begin belongs to the battle
  // and the end does not: 12:00 fights, 12:20 shows nothing.
  const Case cases[] = {
      {"matched, an hour ahead", 1, true, At(11, 0), GvGType::NONE, false, TimeSpan(1, 0, 0)},
      {"ten minutes ahead waits", 1, true, At(11, 50), GvGType::WAIT, false, TimeSpan(0, 10, 0)},
      {"at the begin it fights", 1, true, At(12, 0), GvGType::BATTLE, true, TimeSpan(0, 20, 0)},
      {"after the end nothing", 1, true, At(12, 20), GvGType::NONE, false, std::nullopt},
      {"not a member: no phase, the second window", 1, false, At(11, 55), GvGType::NONE, false, TimeSpan(9, 5, 0)},
      {"unmatched before both sees the second", 0, false, At(10, 0), GvGType::NONE, false, TimeSpan(11, 0, 0)},
      {"unmatched between windows", 0, false, At(15, 0), GvGType::NONE, false, TimeSpan(6, 0, 0)},
      {"unmatched in a window sees the next", 0, false, At(12, 5), GvGType::NONE, false, TimeSpan(8, 55, 0)},
      {"unmatched in the last window: to its end", 0, false, At(21, 5), GvGType::NONE, true, TimeSpan(0, 15, 0)},
      {"after the last, tomorrow's first", 0, false, At(23, 30), GvGType::NONE, false, TimeSpan(12, 30, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PreparationCountdown::Inputs inputs = battle;
    inputs.guild_battle_status = c.status;
    inputs.is_battle_member = c.isMember;
    // Without a match there are no battle times, so the span has to come from the windows alone.
    if (c.status == 0) inputs.battle_begin_at = inputs.battle_end_at = std::nullopt;
    const PreparationCountdown step = PreparationCountdown::At(inputs, c.now);
    EXPECT_EQ(step.gvgType, c.type);
    EXPECT_EQ(step.isSeconds, c.isSeconds);
    EXPECT_EQ(step.gvgTimeSpan, c.span);
  }
}

TEST(PreparationCountdown, ShowsTheHomeTimersTimeToWhoeverIsNotMatched) {
  // These must be the same times as in NOON_AND_NINE, or the comparison would mean nothing.
  const std::vector<ArenaSlot> slots = {{TimeSpan(12, 0, 0), TimeSpan(12, 20, 0)},
                                        {TimeSpan(21, 0, 0), TimeSpan(21, 20, 0)}};
  for (const auto& [status, isMember] : {std::pair{0, false}, std::pair{1, false}, std::pair{2, false}}) {
    const PreparationCountdown::Inputs inputs{status, isMember, At(12, 0), At(12, 20), NOON_AND_NINE};
    // Steps of five minutes make 288 times a day and hit each begin and end exactly.
    for (int minute = 0; minute < 24 * 60; minute += 5) {
      const DateTime now = At(minute / 60, minute % 60);
      SCOPED_TRACE(now.ToString());
      const ArenaCountdown home = CountDownToArena(false, std::nullopt, slots, now.TimeOfDay());
      EXPECT_EQ(PreparationCountdown::At(inputs, now).gvgTimeSpan, home.remaining);
    }
  }
}

TEST(PreparationCountdown, AWindowThatCrossesMidnightNeverFights) {
  // The end, 0:10, is smaller than the begin, 23:50, so 23:55 does not count as inside. The span
  // runs to the next 23:50, which is 23:55 hours away.
  const PreparationCountdown::Inputs inputs{
      2, true, std::nullopt, std::nullopt, {{30, TimeSpan(23, 50, 0), TimeSpan(0, 10, 0)}}};
  const PreparationCountdown step = PreparationCountdown::At(inputs, At(23, 55));
  EXPECT_NE(step.gvgType, GvGType::BATTLE);
  EXPECT_EQ(step.gvgTimeSpan, TimeSpan(23, 55, 0)) << "the next begin, tomorrow";
}

TEST(PreparationCountdown, NoEntriesAndNoBattleShowNoSpan) {
  // Empty inputs have neither windows nor battle times, so there is nothing to count to.
  EXPECT_EQ(PreparationCountdown::At({}, At(10, 0)).gvgTimeSpan, std::nullopt);
}

}  // namespace
}  // namespace VL
