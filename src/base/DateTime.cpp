/*
 * Builds, reads and prints the 100 ns ticks of a DateTime, counted from 0001-01-01. The field
 * constructor and TryParse both go through Compose, which refuses dates that do not exist; Year,
 * Month and Day come back through CalendarDate. TryParse drives a Scanner that consumes the text
 * from the front, so its calls must follow the order of the written fields. A missing number
 * becomes -1 and is left for Compose to refuse.
 */
#include "base/DateTime.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>
#include <stdexcept>

#include "base/Strings.h"

namespace VL {
namespace {

// Days from 0001-01-01 to 1970-01-01, which shift the day count of std::chrono onto that of the
// ticks.
constexpr std::int64_t UNIX_EPOCH_DAY = 719'162;
constexpr std::int64_t UNIX_EPOCH_SECOND = UNIX_EPOCH_DAY * 86'400;

std::optional<DateTime> Compose(int year, int month, int day, int hour, int minute, int second) {
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  // These ranges are tested before chrono gets the values; ok() then refuses days that the month
  // lacks, such as 30 February.
  if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31)) return std::nullopt;
  if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
  const std::chrono::year_month_day date = std::chrono::year(year) / month / day;
  if (!date.ok()) return std::nullopt;
  const std::int64_t days = std::chrono::sys_days(date).time_since_epoch().count() + UNIX_EPOCH_DAY;
  return DateTime(days * TimeSpan::TICKS_PER_DAY) + TimeSpan(hour, minute, second);
}

std::chrono::year_month_day CalendarDate(std::int64_t ticks) {
  return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::TICKS_PER_DAY - UNIX_EPOCH_DAY));
}

// Uses the offset in force at that moment, so daylight saving is taken into account.
DateTime UniversalToLocal(DateTime universal) {
  const std::time_t seconds = universal.ToUnixSeconds();
  std::tm local{};
  localtime_r(&seconds, &local);
  return universal.AddSeconds(static_cast<double>(local.tm_gmtoff));
}

struct Scanner {
  std::string_view rest;

  bool Skip(std::string_view anyOf) {
    if (rest.empty() || anyOf.find(rest.front()) == std::string_view::npos) return false;
    rest.remove_prefix(1);
    return true;
  }
  bool AtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }
  // -1 when there is no digit, which no field accepts.
  int Number(int maxDigits) {
    if (!AtDigit()) return -1;
    int value = 0;
    for (; maxDigits > 0 && AtDigit(); --maxDigits, rest.remove_prefix(1)) value = value * 10 + (rest.front() - '0');
    return value;
  }
  int NumberAfter(std::string_view separators) { return Skip(separators) ? Number(2) : -1; }
  // Each digit is worth a tenth of the one before: ".5" is 5 * 1,000,000 ticks. After seven digits
  // the unit is 0, so further digits are consumed without effect.
  TimeSpan Fraction() {
    std::int64_t ticks = 0;
    for (std::int64_t unit = TimeSpan::TICKS_PER_SECOND / 10; AtDigit(); unit /= 10) ticks += Number(1) * unit;
    return TimeSpan(ticks);
  }
  std::optional<TimeSpan> ZoneOffset() {
    if (Skip("Z")) return TimeSpan();
    // Has to be looked at before NumberAfter consumes the sign.
    const bool west = rest.starts_with('-');
    const int hours = NumberAfter("+-");
    Skip(":");
    // The colon and the minutes are optional: "+09:30", "+0930" and "+09" are all read.
    const int minutes = AtDigit() ? Number(2) : 0;
    if (hours < 0) return std::nullopt;
    return west ? -TimeSpan(hours, minutes, 0) : TimeSpan(hours, minutes, 0);
  }
};

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  const std::optional<DateTime> composed = Compose(year, month, day, hour, minute, second);
  if (!composed) throw std::invalid_argument("no such date or time");
  *this = *composed;
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
  return DateTime(UNIX_EPOCH_SECOND * TimeSpan::TICKS_PER_SECOND).AddSeconds(static_cast<double>(seconds));
}

// The division drops the fraction of a second.
std::int64_t DateTime::ToUnixSeconds() const { return _ticks / TimeSpan::TICKS_PER_SECOND - UNIX_EPOCH_SECOND; }

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  Scanner in{Strings::Trim(text)};
  const int year = in.Number(4);
  const int month = in.NumberAfter("-/");
  const int day = in.NumberAfter("-/");
  int hour = 0, minute = 0, second = 0;
  TimeSpan fraction;
  // Without a space or "T" the time stays midnight; with one, hour and minute are required and
  // seconds optional.
  if (in.Skip(" T")) {
    hour = in.Number(2);
    minute = in.NumberAfter(":");
    if (in.Skip(":")) second = in.Number(2);
    if (in.Skip(".")) fraction = in.Fraction();
  }
  const std::optional<DateTime> written = Compose(year, month, day, hour, minute, second);
  if (!written) return std::nullopt;
  if (in.rest.empty()) return *written + fraction;

  in.Skip(" ");
  const std::optional<TimeSpan> zone = in.ZoneOffset();
  if (!zone || !in.rest.empty()) return std::nullopt;
  // Subtracting the zone gives universal time: 09:05 at +09:00 is 00:05, which is then moved to
  // the device's zone.
  return UniversalToLocal(*written + fraction - *zone);
}

DateTime DateTime::Parse(std::string_view text) {
  if (const std::optional<DateTime> parsed = TryParse(text)) return *parsed;
  throw std::invalid_argument(fmt::format("not a date: \"{}\"", text));
}

std::string DateTime::ToString(std::string_view pattern) const {
  std::string text;
  while (!pattern.empty()) {
    const char letter = pattern.front();
    // The run of equal letters is the field's width: "MM" prints March as "03", "M" as "3". For
    // the last run the search finds nothing, and min() cuts npos to the length that is left.
    const std::size_t width = std::min(pattern.find_first_not_of(letter), pattern.size());
    const auto number = [&](int value) { text += fmt::format("{:0{}}", value, width); };
    switch (letter) {
      case 'y': number(width <= 2 ? Year() % 100 : Year()); break;
      case 'M': number(Month()); break;
      case 'd': number(Day()); break;
      case 'H': number(Hour()); break;
      // Hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 = 1.
      case 'h': number((Hour() + 11) % 12 + 1); break;
      case 'm': number(Minute()); break;
      case 's': number(Second()); break;
      default: text.append(width, letter);
    }
    pattern.remove_prefix(width);
  }
  return text;
}

int DateTime::Year() const { return static_cast<int>(CalendarDate(_ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(_ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(_ticks).day())); }

}  // namespace VL
