/*
 * Turns a strength into a glow around the node's image, and puts it out whenever the component is
 * enabled or disabled.
 */
#include "ui/effects/BlurEdge.h"

#include "engine/Ui.h"
#include "engine/draw/Image.h"

namespace VL {
namespace {

const RegisterComponent<BlurEdge> REGISTRATION("BlurEdge");

constexpr float FULL_RADIUS = 8;

}  // namespace

void BlurEdge::Configure(Attributes& attributes) { attributes("defCol", defCol)("maxCol", maxCol); }

void BlurEdge::Bind(Binder& children) { children(_image, "."); }

void BlurEdge::SetPower(float value) {
  // A value of 0.5 gives `defCol` at radius 4; above 1 the radius stays at 8.
  _image->SetGlow(value >= 1 ? maxCol : defCol, IsActiveAndEnabled() ? FULL_RADIUS * Clamp01(value) : 0);
}

}  // namespace VL
