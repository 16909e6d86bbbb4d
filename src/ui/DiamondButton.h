#pragma once

#include "ui/EffectButton.h"

namespace VL {

/// `<button kind="DiamondButton">`: takes touches only in the rhombus between the middles of its box's edges.
class DiamondButton : public EffectButton, public HitShape {
 public:
  bool IsRaycastLocationValid(Vec2 screenPoint) const override;
};

}  // namespace VL
