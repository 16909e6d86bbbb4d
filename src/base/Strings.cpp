/*
 * Trims, splits, parses, formats and URL-encodes texts byte by byte, without regard to the locale.
 * This works on UTF-8 because the bytes of a multi-byte character never equal an ASCII one. The
 * number parsers share one strict routine and differ in what they strip beforehand; the `TryParse`
 * ones report failure as an empty optional, while `ParseInt` throws.
 */
#include "base/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace VL::Strings {
namespace {

bool IsAlphanumeric(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

template <class Number, class... Base>
std::optional<Number> ParseWhole(std::string_view text, Base... base) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, base...);
  // The whole text must be used up, so "12a" fails, as do an empty text and a number too large for
  // the type.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::string_view WithoutPlus(std::string_view text) {
  text = Trim(text);
  // std::from_chars takes "-" but not "+", so one plus is dropped here. "+-5" keeps its plus and
  // therefore fails instead of reading as -5.
  return text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view BLANKS = " \t\r\n";
  const std::size_t first = text.find_first_not_of(BLANKS);
  if (first == std::string_view::npos) return "";
  // The result is a view into the caller's text and must not outlive it.
  return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

bool IsBlank(std::string_view text) {
  constexpr std::string_view WIDE_SPACE = "\u3000";
  while (!text.empty()) {
    // The wide space takes three bytes in UTF-8, so it is matched as a whole before single bytes
    // are looked at.
    if (text.starts_with(WIDE_SPACE)) {
      text.remove_prefix(WIDE_SPACE.size());
    } else if (Trim(text.substr(0, 1)).empty()) {
      text.remove_prefix(1);
    } else {
      return false;
    }
  }
  return true;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> items;
  // An empty separator would be found at 0 forever; the check skips the loop, and the text comes
  // back as one item.
  for (std::size_t at; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
    items.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  items.emplace_back(text);
  return items;
}

std::string Join(const std::vector<std::string>& items, std::string_view separator) {
  return fmt::to_string(fmt::join(items, separator));
}

std::string Join(const std::vector<int>& numbers, std::string_view separator) {
  return fmt::to_string(fmt::join(numbers, separator));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  // Inserted text is not searched again, and an empty `from` leaves the text as it is.
  return Join(Split(text, from), to);
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return lower;
}

std::optional<int> TryParseInt(std::string_view text) { return ParseWhole<int>(WithoutPlus(text)); }

std::optional<std::int64_t> TryParseLong(std::string_view text) { return ParseWhole<std::int64_t>(WithoutPlus(text)); }

std::optional<double> TryParseDouble(std::string_view text) {
  const std::optional<double> value = ParseWhole<double>(Replace(WithoutPlus(text), ",", ""));
  // std::from_chars also reads "inf" and "nan", which are turned away here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

int ParseInt(std::string_view text) {
  if (const std::optional<int> value = TryParseInt(text)) return *value;
  throw std::invalid_argument(fmt::format("not a whole number: \"{}\"", text));
}

std::string Grouped(std::int64_t number) {
  std::string text = std::to_string(number);
  const int firstDigit = number < 0 ? 1 : 0;
  // Works from the right, so earlier insertions do not shift the places still to come. For
  // "-123456" it inserts at 4, giving "-123,456", and stops at 1 so that no comma follows the
  // sign.
  for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, ",");
  return text;
}

std::string FormatList(std::string_view pattern, const std::vector<std::string>& arguments) {
  std::string text;
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    const bool isPlaceholder = pattern[at] == '{' && at + 2 < pattern.size() && pattern[at + 2] == '}';
    // One character between the braces is read as the index. One below '0' wraps around to a huge
    // number, so it fails the test below and the brace is copied as text.
    const std::size_t index = isPlaceholder ? static_cast<std::size_t>(pattern[at + 1] - '0') : arguments.size();
    if (index < arguments.size()) {
      text += arguments[index];
      // With the loop's own step this passes all three characters. The argument is not scanned, so
      // braces inside it stay.
      at += 2;
    } else {
      text += pattern[at];
    }
  }
  return text;
}

std::string EscapeUrl(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (IsAlphanumeric(c) || Contains("-._~", {&c, 1})) {
      escaped += c;
    } else {
      // The cast keeps bytes from 0x80 up from turning negative where char is signed: 0xE3 becomes
      // "%E3".
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return escaped;
}

std::string UnescapeUrl(std::string_view text) {
  std::string plain;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const bool isEscape = text[at] == '%' && at + 2 < text.size();
    // A "%" without two hex digits after it stays as it is, so "100%" and "%zz" come through
    // unchanged.
    if (const auto byte = isEscape ? ParseWhole<unsigned char>(text.substr(at + 1, 2), 16) : std::nullopt) {
      plain += static_cast<char>(*byte);
      at += 2;
    } else {
      plain += text[at] == '+' ? ' ' : text[at];
    }
  }
  return plain;
}

bool IsBareHost(std::string_view text) {
  // Empty labels fail, and with them "", "a..b" and a dot at the end; ":", "/" and "@" fail as
  // characters.
  return std::ranges::all_of(Split(text, "."), [](const std::string& label) {
    return !label.empty() && std::ranges::all_of(label, [](char c) { return IsAlphanumeric(c) || c == '-'; });
  });
}

}  // namespace VL::Strings
