/*
 * Prints a sequence as bracketed text without spaces; an empty one gives "[]".
 */
#pragma once

#include <fmt/ranges.h>

#include <string>

namespace VL {
inline namespace ArrayExtension {

// "[1,2,3]"
template <class Sequence>
std::string ToStringForce(const Sequence& array) {
  return fmt::format("[{}]", fmt::join(array, ","));
}

}  // namespace ArrayExtension
}  // namespace VL
