#pragma once

#include "engine/core/Ref.h"

namespace VL {

class Image;

/// What the gauges of the party's cards and of the enemies have in common.
namespace Gauges {

/// At or below this rate an HP bar turns red.
constexpr float RED_GAUGE_VALUE = 0.3f;

/// From 0 to 1. A gauge without a maximum is empty.
float Rate(int value, int max);
/// Slides the fill to `rate`, from wherever it is now.
void Move(const Ref<Image>& gauge, float rate);

}  // namespace Gauges
}  // namespace VL
