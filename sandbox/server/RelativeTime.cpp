/*
 * Reads short lengths of time and uses them to replace "@now" texts in JSON with dates, in place
 * and at any depth.
 */
#include "sandbox/server/RelativeTime.h"

#include <stdexcept>

#include "base/Strings.h"

namespace VL::Sandbox {

TimeSpan ParseSpan(std::string_view text) {
  constexpr std::pair<char, int> UNITS[] = {{'s', 1}, {'m', 60}, {'h', 60 * 60}, {'d', 24 * 60 * 60}};
  for (const auto& [letter, seconds] : UNITS) {
    if (!text.ends_with(letter)) continue;
    if (const auto count = Strings::TryParseDouble(text.substr(0, text.size() - 1))) {
      // Fractions and signs work: "1.5h" is 5400 seconds and "-2h" is -7200.
      return TimeSpan::FromSeconds(*count * seconds);
    }
  }
  throw std::invalid_argument(fmt::format("not a length of time: \"{}\"", text));
}

void ResolveDates(Json& value, DateTime now) {
  constexpr std::string_view NOW = "@now";
  if (value.is_structured()) {
    for (Json& inner : value) ResolveDates(inner, now);
  } else if (value.is_string() && value.get_ref<std::string&>().starts_with(NOW)) {
    const std::string offset = value.get<std::string>().substr(NOW.size());
    // A bare "@now" skips ParseSpan, which throws on an empty text.
    value = (offset.empty() ? now : now + ParseSpan(offset)).ToString();
  }
}

}  // namespace VL::Sandbox
