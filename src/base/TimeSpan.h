/*
 * Holds a length of time as one signed count of ticks, from which the other values are computed on
 * demand. The fractional factories all end in `FromSeconds`, which limits the size and turns NaN
 * into zero. The plain constructors and the operators work on the ticks directly and have no such
 * limit.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace VL {

// A signed length of time in 100 ns ticks.
class TimeSpan {
 public:
  static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
  // The constants are 64-bit, so products with an int are computed in 64 bits as well.
  static constexpr std::int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
  static constexpr std::int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
  static constexpr std::int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

  constexpr TimeSpan() = default;
  // Explicit, so that a bare number is not mistaken for a span.
  constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}
  // The parts need not stay within a clock's range: (0, 90, 0) equals (1, 30, 0).
  constexpr TimeSpan(int hours, int minutes, int seconds)
      : _ticks(hours * TICKS_PER_HOUR + minutes * TICKS_PER_MINUTE + seconds * TICKS_PER_SECOND) {}

  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
  static TimeSpan FromDays(double days) { return FromHours(days * 24); }

  constexpr std::int64_t Ticks() const { return _ticks; }
  // The components, each with the span's sign.
  int Days() const { return static_cast<int>(_ticks / TICKS_PER_DAY); }
  // What is left after whole days: 25 hours give 1 day and 1 hour. Division rounds towards zero,
  // so minus 90 minutes read as -1 hour and -30 minutes.
  int Hours() const { return static_cast<int>(_ticks / TICKS_PER_HOUR % 24); }
  int Minutes() const { return static_cast<int>(_ticks / TICKS_PER_MINUTE % 60); }
  int Seconds() const { return static_cast<int>(_ticks / TICKS_PER_SECOND % 60); }

  // Unlike the components, the totals cover the whole span and keep the fraction: 90 minutes are
  // 1.5 hours. Beyond 2^53 ticks, about 28 years, a double can no longer hold each tick.
  double TotalSeconds() const { return static_cast<double>(_ticks) / TICKS_PER_SECOND; }
  double TotalMinutes() const { return static_cast<double>(_ticks) / TICKS_PER_MINUTE; }
  double TotalHours() const { return static_cast<double>(_ticks) / TICKS_PER_HOUR; }
  double TotalDays() const { return static_cast<double>(_ticks) / TICKS_PER_DAY; }

  // A countdown's label: "01:02:03", or only the number of days from one day on.
  std::string ToFormat() const;

  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
  constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  // Compares the ticks, and also provides `==`.
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  std::int64_t _ticks = 0;
};

}  // namespace VL
