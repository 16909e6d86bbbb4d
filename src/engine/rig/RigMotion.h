#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace VL {

/// What a motion can change about a bone. Values are as in the file: y points down and turns are clockwise.
enum class RigChannel { X, Y, Rotate, ScaleX, ScaleY, Alpha, Count };

/// How far one bone is from the place where it was drawn.
struct BonePose {
  std::array<float, static_cast<size_t>(RigChannel::Count)> values = {0, 0, 0, 1, 1, 1};

  float& operator[](RigChannel channel) { return values[static_cast<size_t>(channel)]; }
  float operator[](RigChannel channel) const { return values[static_cast<size_t>(channel)]; }
};

/// A named moment of a motion.
struct RigEvent {
  std::string name;
  float time = 0;
  int intValue = 0;
  float floatValue = 0;
  std::string text;
};

struct RigMotion {
  enum class Approach { Smooth, Linear, SpeedUp, SlowDown, Step };

  struct Key {
    float time = 0;
    float value = 0;
    /// How the value gets here from the key before.
    Approach approach = Approach::Smooth;
  };

  struct Curve {
    size_t bone = 0;
    RigChannel channel = RigChannel::X;
    /// At least one, in order of time.
    std::vector<Key> keys;

    float At(float time) const;
  };

  /// Sets the channels that this motion has keys for, and leaves the others.
  void Apply(float time, std::span<BonePose> pose) const;

  std::string name;
  float length = 0;
  std::vector<Curve> curves = {};
  /// In order of time.
  std::vector<RigEvent> events = {};
};

}  // namespace VL
