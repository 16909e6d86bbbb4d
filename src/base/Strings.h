#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Helpers for the game's texts, which are all UTF-8.
namespace VL::Strings {

std::string_view Trim(std::string_view text);
/// Nothing but spaces, narrow or wide, tabs and line breaks: what a server takes for no text at all.
bool IsBlank(std::string_view text);
// Keeps empty items: "a,,b" has three, and "" has one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& items, std::string_view separator);
// "1,2,3", as lists travel to the server.
std::string Join(const std::vector<int>& numbers, std::string_view separator = ",");
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }
// ASCII letters only.
std::string ToLower(std::string_view text);

// An optional sign and decimal digits, with blanks allowed around them.
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseLong(std::string_view text);
// Also allows "," between digits, a fraction and an exponent.
std::optional<double> TryParseDouble(std::string_view text);
// Throws std::invalid_argument.
int ParseInt(std::string_view text);
// "1,234,567"
std::string Grouped(std::int64_t number);

// Fills {0}, {1}, ... of a text that is not known at compile time. Any other brace stays as it is.
std::string FormatList(std::string_view pattern, const std::vector<std::string>& arguments);
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
  return FormatList(pattern, {fmt::to_string(arguments)...});
}

// Removes the first character from a text that is not empty and returns it; a broken byte reads as U+FFFD.
char32_t TakeCodePoint(std::string_view& text);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(char32_t codePoint);
std::string ToUtf8(std::u32string_view text);

// Lengths and indexes in UTF-16 units, which is how the server counts. A character is never cut in half.
int Utf16Length(std::string_view text);
std::string Utf16Substring(std::string_view text, int start, int length = INT32_MAX);

// The width in CP932 bytes: 1 for a half-width character, 2 for a full-width one, 1 for one that CP932 lacks.
int Cp932Length(char32_t codePoint);
int Cp932Length(std::string_view text);

// Percent-encodes everything but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);
// Also reads "+" as a blank.
std::string UnescapeUrl(std::string_view text);
// A host name or an IPv4 address, with no scheme, port, user or path.
bool IsBareHost(std::string_view text);

}  // namespace VL::Strings
