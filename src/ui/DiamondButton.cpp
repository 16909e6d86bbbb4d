/*
 * Adds the offsets from the centre as fractions of half the box; up to 1 is inside, so 0.5 and 0.5
 * just counts.
 */
#include "ui/DiamondButton.h"

#include <cmath>

#include "engine/Ui.h"

namespace VL {
namespace {

const RegisterComponent<DiamondButton> REGISTRATION("DiamondButton");

}  // namespace

bool DiamondButton::IsRaycastLocationValid(Vec2 screenPoint) const {
  const Vec2 offset = screenPoint - GetNode().WorldRect().Center();
  const Vec2 reach = GetNode().Size() / 2;
  return std::abs(offset.x) / reach.x + std::abs(offset.y) / reach.y <= 1;
}

}  // namespace VL
