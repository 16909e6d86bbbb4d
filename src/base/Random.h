#pragma once

#include <cstdint>

#include "base/Singleton.h"

namespace VL {

// A seeded generator that gives the same numbers on every machine. Not for secrets.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed = 1) : _state(seed) {}
  virtual ~RandomSource() = default;

  // From `from` (included) towards `to` (excluded), in either direction; `from` when they are equal.
  virtual int Range(int from, int to);
  float Range(float from, float to) { return from + (to - from) * Value(); }
  // From 0 up to, but not including, 1.
  virtual float Value();
  std::uint64_t Next();

 private:
  std::uint64_t _state;
};

// The game's own generator: `Random::Inst().Range(1, 100)`. Rules take a `RandomSource&` instead.
class Random final : public RandomSource, public Singleton<Random> {
 public:
  explicit Random(std::uint64_t seed = 1) : RandomSource(seed) {}
};

}  // namespace VL
