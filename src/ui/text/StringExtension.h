#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace VL::StringExtension {

/// Inserts line feeds to make lines `length` full-width characters wide. A closing bracket or a punctuation mark never
/// begins a line: one may hang past the width, and for more the break moves back.
std::string AutoLine(std::string_view msg, int length);
/// Whether that character may begin a line.
bool IsValidHead(std::string_view msg);
/// Splits at each of the characters in `separators`, and keeps empty items.
std::vector<std::string> Split(std::string_view msg, std::string_view separators);

}  // namespace VL::StringExtension
