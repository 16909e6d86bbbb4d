#include <gtest/gtest.h>

#include "ui/StringUtils.h"

namespace VL {
namespace {

// The gifts, the quests, the bar and the shops all count down this way.
TEST(TimeLeftTextTest, ShowsTheLargestWholeUnit) {
  const std::pair<TimeSpan, const char*> cases[] = {
      {{53, 0, 0}, "残り2日"},
      {TimeSpan::FromHours(25), "残り1日"},
      {{5, 59, 0}, "残り5時間"},
      {{3, 59, 0}, "残り3時間"},
      {TimeSpan::FromMinutes(90), "残り1時間"},
      {{0, 59, 0}, "残り59分"},
      {{0, 45, 0}, "残り45分"},
      {{0, 0, 59}, "残り0分"},
      {TimeSpan::FromSeconds(30), "残り0分"},
      {{-26, -5, 0}, "残り0分"},
      {TimeSpan::FromSeconds(-5), "残り0分"},
  };
  for (const auto& [span, text] : cases) EXPECT_EQ(StringUtils::TimeLeftText(span), text);
  EXPECT_EQ(StringUtils::TimeLeftText({2, 0, 0}, "終了まで"), "終了まで2時間");
}

}  // namespace
}  // namespace VL
