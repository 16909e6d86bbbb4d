#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/rig/RigMotion.h"

namespace VL {

/// One motion being played on a rig, and the one that it is taking over from.
class RigTrack {
 public:
  /// `motion` is null when the rig has none of that name; the track then completes once, on its first step.
  RigTrack(std::string name, const RigMotion* motion, bool loop, unsigned serial);

  /// Fades over from the pose of the track that this one replaces.
  void MixFrom(const RigTrack& previous, float seconds);

  /// Moves on, and returns what was passed, in order: events, and null for the end of each cycle.
  std::vector<const RigEvent*> Advance(float seconds);

  void Apply(std::span<BonePose> pose) const;

  const std::string& Name() const { return _name; }
  /// Tells this playing of the motion from any other.
  unsigned Serial() const { return _serial; }
  /// The pose no longer changes.
  bool IsAtRest() const { return _finished && _mixLeft <= 0; }

 private:
  std::string _name;
  const RigMotion* _motion;
  bool _loop;
  unsigned _serial;
  float _time = 0;
  size_t _nextEvent = 0;
  bool _finished = false;

  const RigMotion* _previous = nullptr;
  float _previousTime = 0;
  float _mixTime = 0;
  float _mixLeft = 0;
};

}  // namespace VL
