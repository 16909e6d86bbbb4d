#pragma once

#include "engine/layout/LayoutSource.h"
#include "engine/scene/Component.h"

namespace VL {

/// Gives its node a preferred width or height, whatever size the layout then makes it. Attributes: fixWidth, fixHeight.
class LayoutElementFix : public Component, public LayoutSource {
 public:
  LayoutWish Measure(Axis axis) override { return {.preferred = _size[axis]}; }

 private:
  static constexpr float NOT_FIXED = -1;

  void Configure(Attributes& attributes) override;

  Vec2 _size{NOT_FIXED, NOT_FIXED};
};

}  // namespace VL
