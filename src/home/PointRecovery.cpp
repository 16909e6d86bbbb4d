/*
 * Works out points and countdown from the time left until recovery is complete.
 */
#include "home/PointRecovery.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace VL {

PointRecovery PointRecovery::At(DateTime now, DateTime endAt, int maximum, int interval, float period) {
  const DateTime wholeSecond(now.Ticks() - now.Ticks() % TimeSpan::TICKS_PER_SECOND);
  const double remaining = (endAt - wholeSecond).TotalSeconds();
  if (remaining <= 0) return {.points = maximum};
  // With maximum 10, interval 300 and 450 seconds left this is 10 - 1.5, cut to 8 points; a period
  // of 300 leaves 150 seconds, "02:30". An interval of zero counts as 1.
  const double points = maximum - remaining / std::max(interval, 1);
  return {.points = static_cast<int>(std::max<double>(points, INT_MIN)),
          .secondsToNext = static_cast<int>(std::fmod(remaining, period)),
          .isFull = false};
}

std::string PointRecovery::CountdownText() const {
  return isFull ? "" : fmt::format("{:02}:{:02}", secondsToNext / 60, secondsToNext % 60);
}

}  // namespace VL
