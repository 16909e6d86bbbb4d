#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"

// The file server's list of when each table last changed: lines of "name:yyyyMMddHHmmss".
namespace VL::TimestampList {

inline constexpr char FILE_NAME[] = "db_timestamp_list.txt";

struct Line {
  std::string name;
  DateTime time;
};

// Leaves out every line of another shape.
std::vector<Line> Parse(std::string_view text);
std::string Format(const std::vector<Line>& lines);

std::optional<DateTime> ParseTime(std::string_view text);
std::string FormatTime(DateTime time);

}  // namespace VL::TimestampList
