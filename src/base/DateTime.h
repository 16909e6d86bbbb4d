#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/TimeSpan.h"

namespace VL {

// A wall-clock time without a zone, from the year 1 to 9999, in 100 ns ticks. Arithmetic stops at both ends.
class DateTime {
 public:
  constexpr DateTime() = default;
  constexpr explicit DateTime(std::int64_t ticks) : _ticks(ticks < 0 ? 0 : ticks > MAX_TICKS ? MAX_TICKS : ticks) {}
  // Throws std::invalid_argument for a date or time that does not exist.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static constexpr DateTime MinValue() { return DateTime(); }
  static constexpr DateTime MaxValue() { return DateTime(MAX_TICKS); }
  // Seconds since 1970-01-01 00:00:00 on the same wall clock; no zone is applied.
  static DateTime FromUnixSeconds(std::int64_t seconds);
  std::int64_t ToUnixSeconds() const;

  // "2026-01-31", "2026/1/31 9:05", "2026-01-31T09:05:00.5+09:00". A text with a zone is converted to local time.
  static std::optional<DateTime> TryParse(std::string_view text);
  // Throws std::invalid_argument.
  static DateTime Parse(std::string_view text);

  // The pattern's letters are yyyy yy MM M dd d HH H hh h (12-hour) mm m ss s; everything else stands for itself.
  std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

  constexpr std::int64_t Ticks() const { return _ticks; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  // 0 is Sunday.
  int DayOfWeek() const { return static_cast<int>((_ticks / TimeSpan::TICKS_PER_DAY + 1) % 7); }
  DateTime Date() const { return *this - TimeOfDay(); }
  TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TICKS_PER_DAY); }

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

  constexpr DateTime operator+(TimeSpan span) const { return DateTime(_ticks + span.Ticks()); }
  constexpr DateTime operator-(TimeSpan span) const { return DateTime(_ticks - span.Ticks()); }
  constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
  constexpr auto operator<=>(const DateTime&) const = default;

 private:
  static constexpr std::int64_t MAX_TICKS = 3'155'378'975'999'999'999;
  std::int64_t _ticks = 0;
};

}  // namespace VL
