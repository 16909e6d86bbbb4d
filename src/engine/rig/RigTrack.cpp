/*
 * Keeps the clock of one motion and blends its pose with the one it replaces. Advance moves the
 * time and the fade and returns what was passed, while Apply only reads that state and writes a
 * pose.
 */
#include "engine/rig/RigTrack.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"

namespace VL {
namespace {

/// Sums of frame times fall just short of round numbers; without this a motion would end a frame late.
constexpr float SLACK = 1e-4f;

}  // namespace

RigTrack::RigTrack(std::string name, const RigMotion* motion, bool loop, unsigned serial)
    : _name(std::move(name)), _motion(motion), _loop(loop), _serial(serial) {}

void RigTrack::MixFrom(const RigTrack& previous, float seconds) {
  _previous = previous._motion;
  _previousTime = previous._time;
  _mixTime = _mixLeft = seconds;
}

std::vector<const RigEvent*> RigTrack::Advance(float seconds) {
  std::vector<const RigEvent*> passed;
  // Runs down even after the motion has finished, so a fade can outlast a short motion.
  _mixLeft -= seconds;
  if (_finished) return passed;
  if (!_motion) {
    _finished = true;
    return {nullptr};
  }
  const auto& events = _motion->events;
  // A motion of length 0 would otherwise loop here without end.
  const float length = std::max(_motion->length, Engine::STEP);
  // One step may cross the end: from 0.9, a step of 0.2 in a loop of length 1 gives the remaining
  // events, a null, then those up to 0.1.
  for (_time += seconds;; _time -= length, _nextEvent = 0) {
    while (_nextEvent < events.size() && events[_nextEvent].time <= _time + SLACK)
      passed.push_back(&events[_nextEvent++]);
    if (_time + SLACK < length) return passed;
    passed.push_back(nullptr);
    if (!_loop) break;
  }
  _time = length;
  _finished = true;
  return passed;
}

void RigTrack::Apply(std::span<BonePose> pose) const {
  std::vector<BonePose> before;
  if (_previous && _mixLeft > 0) {
    // Both motions start from what the lower tracks left.
    before.assign(pose.begin(), pose.end());
    _previous->Apply(_previousTime, before);
  }
  if (_motion) _motion->Apply(_time, pose);
  for (size_t bone = 0; bone < before.size(); ++bone) {
    auto& values = pose[bone].values;
    std::ranges::transform(values, before[bone].values, values.begin(),
                           [&](float now, float then) { return Lerp(now, then, _mixLeft / _mixTime); });
  }
}

}  // namespace VL
