/*
 * Covers reading, printing and the limits of dates and time spans, each by values that can be
 * checked by hand.
 */
#include "base/DateTime.h"

#include <gtest/gtest.h>

namespace VL {
namespace {

TEST(DateTime, ParsesAndPrints) {
  // The pattern hh counts twelve hours, so seven minutes past midnight prints as 12:07.
  EXPECT_EQ(DateTime::Parse("2024-02-29T00:07:09.5").ToString("yy/M/d hh:mm:ss"), "24/2/29 12:07:09");
  EXPECT_EQ(DateTime::Parse("2026-12-26").DayOfWeek(), 6);
  EXPECT_EQ(DateTime::Parse("2026-01-01T09:00:00+09:00"), DateTime::Parse("2026-01-01 00:00Z"));
  EXPECT_EQ(DateTime(2001, 9, 9, 1, 46, 40).ToUnixSeconds(), 1'000'000'000);
  for (const char* text : {"", "2023-02-29", "0000-01-01", "2026-01-01 24:00", "2026-01-01 x", "2026-01"}) {
    EXPECT_FALSE(DateTime::TryParse(text)) << text;
  }
}

TEST(DateTime, StopsAtTheEndsOfTheCalendar) {
  // Arithmetic beyond the calendar stops at its first or last second instead of overflowing.
  EXPECT_EQ(DateTime::MaxValue().AddSeconds(1e30).ToString(), "9999-12-31 23:59:59");
  EXPECT_EQ(DateTime::MinValue().AddDays(-1).ToString(), "0001-01-01 00:00:00");
}

TEST(TimeSpan, CountdownLabels) {
  EXPECT_EQ(TimeSpan::FromSeconds(3723.5).ToFormat(), "01:02:03");
  EXPECT_EQ(TimeSpan::FromSeconds(-5).ToFormat(), "-00:00:05");
  // From a day upwards the label is the bare number of whole days: 26 hours give 1.
  EXPECT_EQ(TimeSpan::FromHours(26).ToFormat(), "1");
}

}  // namespace
}  // namespace VL
