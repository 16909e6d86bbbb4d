/*
 * Turns the 64-bit outputs of `Next` into ints and floats; one seed and one order of calls give
 * one sequence.
 */
#include "base/Random.h"

#include <cstdlib>

namespace VL {

int RandomSource::Range(int from, int to) {
  // Widened first, since the distance between two ints can exceed an int.
  const std::int64_t span = std::int64_t{to} - from;
  if (span == 0) return from;
  // Range(5, 2) has span -3, so the offset is 0 to 2 and the result 5, 4 or 3.
  const auto offset = static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(std::abs(span)));
  return static_cast<int>(span > 0 ? from + offset : from - offset);
}

// The top 24 bits fit a float exactly, so rounding cannot produce 1.
float RandomSource::Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

// SplitMix64.
std::uint64_t RandomSource::Next() {
  std::uint64_t mixed = _state += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
  return mixed ^ (mixed >> 31);
}

}  // namespace VL
