#include "base/TimeSpan.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace VL {

TimeSpan TimeSpan::FromSeconds(double seconds) {
  // Longer than the calendar, yet short enough that adding it to a date cannot overflow.
  constexpr double LONGEST = 4e11;
  if (std::isnan(seconds)) return {};
  double whole = 0;
  const double fraction = std::modf(std::clamp(seconds, -LONGEST, LONGEST), &whole);
  return TimeSpan(static_cast<std::int64_t>(whole) * TICKS_PER_SECOND + std::llround(fraction * TICKS_PER_SECOND));
}

std::string TimeSpan::ToFormat() const {
  if (_ticks < 0) return "-" + (-*this).ToFormat();
  if (Days() > 0) return std::to_string(Days());
  return fmt::format("{:02}:{:02}:{:02}", Hours(), Minutes(), Seconds());
}

}  // namespace VL
