/*
 * Checks the time rules of the home screen, the reading of arena slots from master rows and the
 * way back through visited guilds. The rules get the current time as an argument, so every case is
 * fixed and no clock is involved. NOON, EVENING and NIGHT are the three arena slots that the tests
 * share.
 */
#include <gtest/gtest.h>

#include "home/ArenaTimes.h"
#include "home/PointRecovery.h"
#include "home/footer/FooterRoutes.h"
#include "master/DBManager.h"
#include "tests/support/MasterRows.h"
#include "tests/support/PlayerFixture.h"

namespace VL {
namespace {

constexpr TimeSpan At(int hour, int minute) { return {hour, minute, 0}; }

constexpr ArenaSlot NOON{At(12, 0), At(12, 20)};
constexpr ArenaSlot EVENING{At(21, 0), At(21, 20)};
constexpr ArenaSlot NIGHT{At(23, 0), At(23, 20)};

TEST(PointRecovery, CountsPointsByTheIntervalAndTimeByThePeriod) {
  const DateTime end(2026, 4, 15, 12, 0, 0);
  const struct {
    double secondsLeft;
    int interval, points;
    // Points missing are the seconds left divided by the interval, rounded up: 250 / 180 gives 2,
    // so 48 of 50. The countdown is the remainder by the period of 180, whatever the interval: 400
    // gives 40 seconds. From the end on, the points are full and the text is empty. An interval of
    // 0 counts as one second, so 10 seconds cost 10 points.
    const char* countdown;
  } cases[] = {{250, 180, 48, "01:10"}, {180, 180, 49, "00:00"}, {400, 300, 48, "00:40"}, {0.5, 180, 49, "00:01"},
               {0, 180, 50, ""},        {-90, 180, 50, ""},      {10, 0, 40, "00:10"}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.secondsLeft);
    const auto ap = PointRecovery::At(end.AddSeconds(-each.secondsLeft), end, 50, each.interval, 180);
    EXPECT_EQ(ap.points, each.points);
    EXPECT_EQ(ap.CountdownText(), each.countdown);
  }
}

TEST(ArenaTimes, TheFooterLightsUpFromTenMinutesBeforeUntilTheEnd) {
  // The start is included and the end is not: lit at 11:50, dark at 12:20.
  for (const auto& [now, isLit] :
       {std::pair(At(11, 49), false), {At(11, 50), true}, {At(12, 19), true}, {At(12, 20), false}}) {
    EXPECT_EQ(IsArenaTime(NOON, {}, now), isLit);
    // The entries needn't be in order, since any of them can light the footer.
    EXPECT_EQ(IsArenaTime({}, {EVENING, NOON}, now), isLit);
  }
  EXPECT_FALSE(IsArenaTime(EVENING, {NOON}, At(12, 5))) << "a matched battle overrides the entries";
}

TEST(ArenaTimes, TheHomeTimerPicksItsSlot) {
  using enum GvGType;
  // Before a slot the countdown runs to its begin, and during the battle to its end, so 21:00
  // leaves 20 minutes. WAIT applies at ten minutes before the begin. An unmatched player with a
  // NOON battle gets EVENING, 11 hours from 10:00. After the last slot the count goes past
  // midnight: 30 minutes to the end of the day plus 12 hours gives 12:30.
  const struct {
    const char* name;
    bool isMatched;
    std::optional<ArenaSlot> battle;
    TimeSpan now;
    GvGType type;
    std::optional<TimeSpan> remaining;
  } cases[] = {{"long before the battle", true, EVENING, At(10, 0), NONE, At(11, 0)},
               {"waiting", true, EVENING, At(20, 50), WAIT, At(0, 10)},
               {"fighting", true, EVENING, At(21, 0), BATTLE, At(0, 20)},
               {"over", true, EVENING, At(21, 20), NONE, {}},
               {"matched without a time: the next slot", true, {}, At(10, 0), NONE, At(2, 0)},
               {"unmatched: the slot after the next", false, NOON, At(10, 0), NONE, At(11, 0)},
               {"unmatched with one slot left", false, {}, At(22, 55), WAIT, At(0, 5)},
               {"all over: tomorrow's first", false, {}, At(23, 30), NONE, At(12, 30)}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    const ArenaCountdown shown = CountDownToArena(each.isMatched, each.battle, {NOON, EVENING, NIGHT}, each.now);
    EXPECT_EQ(shown.type, each.type);
    EXPECT_EQ(shown.remaining, each.remaining);
  }
  // With no battle and no entries there is nothing to count down to.
  EXPECT_FALSE(CountDownToArena(false, {}, {}, At(10, 0)).remaining);
}

using ArenaEntries = PlayerFixture;

TEST_F(ArenaEntries, UnknownRowsAndBadDatesAreLeftOut) {
  SetRows(master, DBNames::m_gvg_entry, R"([
    {"id": 1, "begin_at": "2020-01-01 12:00:00", "end_at": "2020-01-01 12:20:00"},
    {"id": 2, "begin_at": "soon", "end_at": "2020-01-01 21:20:00"},
    {"id": 3, "begin_at": "2020-01-01 23:00:00", "end_at": "2020-01-01 23:20:00"}])");
  // Id 9 has no row and row 2 has an unreadable begin, so two slots remain, sorted by time and not
  // in the order asked for. Only the time of day is kept from the dates.
  const std::vector<ArenaSlot> slots = ArenaSlot::OfEntries({3, 9, 2, 1});
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_EQ(slots[0].begin, NOON.begin);
  EXPECT_EQ(slots[1].end, NIGHT.end);
}

TEST(FooterRoutes, BackRetracesTheGuildPages) {
  std::vector<int> trail = {0, 57, 93};
  // Both the current guild and the one returned leave the trail. With a single entry there is no
  // way back, and the result is empty.
  EXPECT_EQ(FooterRoutes::PopGuildTrail(trail), 57);
  EXPECT_EQ(trail, std::vector<int>{0});
  EXPECT_FALSE(FooterRoutes::PopGuildTrail(trail));

  trail = {0, 57, 93, 57, 12};
  // Entries are removed from the end and not by value, so the earlier 57 stays.
  EXPECT_EQ(FooterRoutes::PopGuildTrail(trail), 57);
  EXPECT_EQ(trail, (std::vector<int>{0, 57, 93}));
}

}  // namespace
}  // namespace VL
