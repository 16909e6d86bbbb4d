/*
 * Turns the text of a count into a number, and uses the random source only when the text has
 * exactly two parts.
 */
#include "player/combat/CountText.h"

#include "base/Random.h"
#include "base/Strings.h"

namespace VL {

int DrawCount(std::string_view text, RandomSource& random) {
  const auto parts = Strings::Split(text, ":");
  const auto number = [&](std::size_t part) { return Strings::TryParseInt(parts[part]).value_or(0); };
  if (parts.size() == 1) return number(0);
  return parts.size() == 2 ? random.Range(number(0), number(1)) : 0;
}

}  // namespace VL
