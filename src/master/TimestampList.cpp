/*
 * Converts between the text of the timestamp list and its `Line` values, with `ParseTime` and
 * `FormatTime` handling the time of each line.
 */
#include "master/TimestampList.h"

#include "base/Strings.h"

namespace VL::TimestampList {
namespace {

constexpr std::string_view TIME_FORMAT = "yyyyMMddHHmmss";

}  // namespace

std::vector<Line> Parse(std::string_view text) {
  std::vector<Line> lines;
  for (const std::string& line : Strings::Split(Strings::Replace(text, "\r", ""), "\n")) {
    const auto parts = Strings::Split(line, ":");
    // A name with a colon in it gives three parts, so its line is dropped too.
    if (parts.size() != 2) continue;
    if (const auto time = ParseTime(parts[1])) lines.push_back({parts[0], *time});
  }
  return lines;
}

std::string Format(const std::vector<Line>& lines) {
  std::string text;
  for (const Line& line : lines) text += fmt::format("{}:{}\n", line.name, FormatTime(line.time));
  return text;
}

std::optional<DateTime> ParseTime(std::string_view text) {
  // The slices below need exactly fourteen digits. 20240131093000 becomes 2024-01-31 09:30:00, and
  // `TryParse` decides whether such a time exists.
  if (text.size() != TIME_FORMAT.size() || text.find_first_not_of("0123456789") != text.npos) return std::nullopt;
  return DateTime::TryParse(fmt::format("{}-{}-{} {}:{}:{}", text.substr(0, 4), text.substr(4, 2), text.substr(6, 2),
                                        text.substr(8, 2), text.substr(10, 2), text.substr(12, 2)));
}

std::string FormatTime(DateTime time) { return time.ToString(TIME_FORMAT); }

}  // namespace VL::TimestampList
