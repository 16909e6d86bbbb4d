/*
 * Maps the elapsed share of a tween to the share of change shown. Only the accelerating curves are
 * written out; Out mirrors one and InOut joins two half-size copies, so Quad at 0.25 gives 0.0625,
 * 0.4375 and 0.125 respectively.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace VL {
namespace {

// The share of time spent still at each end: the crossing runs from 0.15 to 0.85, and 0.325 counts
// as a quarter of it.
constexpr float FLASH_REST = 0.15f;

using Curve = float (*)(float);

float Sine(float t) { return 1 - std::cos(t * std::numbers::pi_v<float> / 2); }
float Quad(float t) { return t * t; }
float Quint(float t) { return t * t * t * t * t; }

float Out(Curve in, float t) { return 1 - in(1 - t); }
float InOut(Curve in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Eased(Ease ease, float time) {
  if (time <= 0) return 0;
  if (time >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return time;
    case Ease::InSine: return Sine(time);
    case Ease::OutSine: return Out(Sine, time);
    case Ease::InOutSine: return InOut(Sine, time);
    case Ease::InQuad: return Quad(time);
    case Ease::OutQuad: return Out(Quad, time);
    case Ease::InOutQuad: return InOut(Quad, time);
    case Ease::InQuint: return Quint(time);
    case Ease::OutQuint: return Out(Quint, time);
    case Ease::InOutQuint: return InOut(Quint, time);
    case Ease::InOutFlash: return InOut(Quad, std::clamp((time - FLASH_REST) / (1 - 2 * FLASH_REST), 0.0f, 1.0f));
  }
  return time;
}

}  // namespace VL
