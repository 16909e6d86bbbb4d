/*
 * Registers the component by name, reads its one attribute and compares the node's height over
 * width with that limit.
 */
#include "app/screen/SafeArea.h"

#include "engine/Ui.h"

namespace VL {
namespace {

const RegisterComponent<SafeArea> REGISTRATION("SafeArea");

}  // namespace

float SafeArea::AspectDiff() const {
  const Vec2 size = GetNode().Size();
  return size.x > 0 ? size.y / size.x - maxAspect : 0;
}

void SafeArea::Configure(Attributes& attributes) { attributes("maxAspect", maxAspect); }

}  // namespace VL
