#pragma once

#include "ui/EffectButton.h"

namespace VL {

/// `<button kind="CircleButton">`: takes touches only in the circle that is as wide as its box.
class CircleButton : public EffectButton, public HitShape {
 public:
  bool IsRaycastLocationValid(Vec2 screenPoint) const override;
};

}  // namespace VL
