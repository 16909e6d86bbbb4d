/*
 * Checks the page count of the memory stone box and the text and warning flag of a stone's
 * remaining time.
 */
#include <gtest/gtest.h>

#include "guild/stone/PartsGuildTopChangeMemoryStone.h"
#include "guild/stone/PopupGuildTopChangeMemoryStone.h"

namespace VL {
namespace {

TEST(MemoryStoneBoxPages, TenEntriesAPageAndAlwaysOnePage) {
  // Pages are entries divided by ten and rounded up, with a minimum of one, so 0 gives 1 and 21
  // gives 3.
  for (const auto& [entries, pages] : {std::pair{0, 1}, {1, 1}, {10, 1}, {11, 2}, {20, 2}, {21, 3}}) {
    EXPECT_EQ(PopupGuildTopChangeMemoryStone::GetMaxPageNum(entries), pages) << entries;
  }
}

TEST(MemoryStoneBoxTimeLimit, TheLastHourIsRed) {
  struct Case {
    TimeSpan left;
    std::string text;
    bool isShort;
  };
  // The flag includes exactly 60 minutes and ends at 61. A time that has run out is held at
  // "00:00" rather than shown as negative, and is flagged too.
  for (const Case& c : {Case{TimeSpan::FromMinutes(90), "01:30", false}, Case{TimeSpan::FromMinutes(59), "00:59", true},
                        Case{TimeSpan::FromMinutes(60), "01:00", true}, Case{TimeSpan::FromMinutes(61), "01:01", false},
                        Case{TimeSpan::FromHours(23) + TimeSpan::FromMinutes(59), "23:59", false},
                        Case{TimeSpan::FromMinutes(-5), "00:00", true}}) {
    const auto [text, isShort] = PartsGuildTopChangeMemoryStone::TimeLimit(c.left);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(isShort, c.isShort) << c.text;
  }
}

}  // namespace
}  // namespace VL
