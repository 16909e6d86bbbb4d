#include "battle/stage/Gauges.h"

#include <algorithm>

#include "engine/draw/Image.h"
#include "engine/tween/Tween.h"

namespace VL::Gauges {
namespace {
constexpr float MOVE_TIME = 0.2f;
}

float Rate(int value, int max) {
  return max > 0 ? std::clamp(static_cast<float>(value) / static_cast<float>(max), 0.0f, 1.0f) : 0;
}

void Move(const Ref<Image>& gauge, float rate) {
  Tween::Kill(gauge);
  // Written so that the rate of a gauge without a maximum, which is no number, comes out empty.
  Tween::Fill(gauge, rate > 0 ? std::min(rate, 1.0f) : 0, MOVE_TIME);
}

}  // namespace VL::Gauges
