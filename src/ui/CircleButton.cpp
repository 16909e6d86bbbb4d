/*
 * Compares a touch's distance from the box's centre with half the node's width; the height plays
 * no part.
 */
#include "ui/CircleButton.h"

#include "engine/Ui.h"

namespace VL {
namespace {

const RegisterComponent<CircleButton> REGISTRATION("CircleButton");

}  // namespace

bool CircleButton::IsRaycastLocationValid(Vec2 screenPoint) const {
  return (screenPoint - GetNode().WorldRect().Center()).Length() < GetNode().Width() / 2;
}

}  // namespace VL
