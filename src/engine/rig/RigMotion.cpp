/*
 * Works out the value of each keyed channel at a given time and writes it over the pose.
 */
#include "engine/rig/RigMotion.h"

#include <algorithm>

#include "engine/core/Math.h"

namespace VL {
namespace {

// Bends the way between two keys: halfway, SpeedUp gives 0.25 and SlowDown 0.75. Step stays at 0,
// so the old value holds until the next key's time.
float Shape(RigMotion::Approach approach, float t) {
  switch (approach) {
    case RigMotion::Approach::Smooth: return t * t * (3 - 2 * t);
    case RigMotion::Approach::SpeedUp: return t * t;
    case RigMotion::Approach::SlowDown: return t * (2 - t);
    case RigMotion::Approach::Step: return 0;
    case RigMotion::Approach::Linear: break;
  }
  return t;
}

}  // namespace

float RigMotion::Curve::At(float time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = next[-1];
  if (next == keys.end()) return last.value;
  // The search puts next after the time and last at or before it, so the divisor is above zero.
  return Lerp(last.value, next->value, Shape(next->approach, (time - last.time) / (next->time - last.time)));
}

void RigMotion::Apply(float time, std::span<BonePose> pose) const {
  for (const Curve& curve : curves) pose[curve.bone][curve.channel] = curve.At(time);
}

}  // namespace VL
