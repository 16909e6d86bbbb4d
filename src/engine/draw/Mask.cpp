/*
 * Turns a mask's shape into half planes on the canvas, one for each side of its outline, with the
 * whole box standing in for a null shape. Planes are appended, so nested masks can share one list.
 */
#include "engine/draw/Mask.h"

#include <array>

#include "engine/Ui.h"
#include "engine/draw/Sprites.h"

namespace VL {
namespace {

const RegisterElement<Mask> ELEMENT("mask");
const RegisterComponent<Mask> COMPONENT("Mask");

constexpr std::array<Vec2, 4> WHOLE_BOX{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
// The normal is zero, so the distance is -1 at every point and clipping keeps nothing.
constexpr HalfPlane NOWHERE{{}, 1};

}  // namespace

void Mask::Configure(Attributes& attributes) {
  if (const auto path = attributes.Find("shape")) _shape = Sprites::Inst().Load(*path);
}

void Mask::AddPlanes(std::vector<HalfPlane>& planes) const {
  const auto outline = _shape ? std::span<const Vec2>(_shape->Outline()) : WHOLE_BOX;
  const Rect box = GetNode().LocalRect();
  const Affine& toCanvas = GetNode().WorldTransform();
  if (outline.size() < 3 || box.IsEmpty() || toCanvas.Determinant() == 0) return planes.push_back(NOWHERE);

  const auto corner = [&](size_t i) { return toCanvas.Apply(box.Min() + outline[i % outline.size()] * box.Size()); };
  for (size_t i = 0; i < outline.size(); ++i) {
    const HalfPlane side = HalfPlane::LeftOf(corner(i), corner(i + 1));
    // A mirroring transform reverses the order of the corners, which would put the inside on the
    // right.
    planes.push_back(toCanvas.Determinant() > 0 ? side : side.Flipped());
  }
}

}  // namespace VL
