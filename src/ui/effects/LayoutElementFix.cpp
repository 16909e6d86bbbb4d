/*
 * Reads the preferred size that `Measure` reports; an axis without an attribute stays at
 * `NOT_FIXED`.
 */
#include "ui/effects/LayoutElementFix.h"

#include "engine/Ui.h"

namespace VL {
namespace {

const RegisterComponent<LayoutElementFix> REGISTRATION("LayoutElementFix");

}  // namespace

void LayoutElementFix::Configure(Attributes& attributes) { attributes("fixWidth", _size.x)("fixHeight", _size.y); }

}  // namespace VL
