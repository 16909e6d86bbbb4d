/*
 * Colours a graphic's vertices by their place between two opposite edges of the node. Enabling or
 * disabling marks the mesh dirty, and `ModifyMesh` then colours the vertices it is given.
 */
#include "ui/effects/GradationImageColor.h"

#include "engine/Ui.h"
#include "engine/draw/Graphic.h"

namespace VL {
namespace {

const RegisterComponent<GradationImageColor> REGISTRATION("GradationImageColor");

}  // namespace

void GradationImageColor::Configure(Attributes& attributes) {
  using enum GradationType;
  attributes("colorTop", _colorTop)("colorBottom", _colorBottom)("isColorUpdateStartOnly", _isColorUpdateStartOnly);
  attributes("gradationType", _gradationType, {{"top", Top}, {"bottom", Bottom}, {"left", Left}, {"right", Right}});
}

void GradationImageColor::Restart() {
  _isUpdate = true;
  if (auto* graphic = GetNode().GetComponent<Graphic>()) graphic->SetMeshDirty();
}

void GradationImageColor::ModifyMesh(Mesh& mesh) {
  // The exchange has to come first, as it clears the flag on every call, even when the gradient is
  // updated each time.
  if (!std::exchange(_isUpdate, false) && _isColorUpdateStartOnly) return;
  for (Vertex& vertex : mesh.Vertices()) vertex.color = ColorAt(vertex.position);
}

Color GradationImageColor::ColorAt(Vec2 position) const {
  using enum GradationType;
  const Axis axis = _gradationType == Top || _gradationType == Bottom ? Axis::Y : Axis::X;
  const Rect box = GetNode().LocalRect();
  // An empty box would mean a division by zero.
  const float along = box.IsEmpty() ? 0 : (position - box.Min())[axis] / box.Size()[axis];
  // `along` grows from 0 at the box's minimum to 1 at its maximum. At 0.25, `Right` takes a
  // quarter of `_colorTop` and `Left` three quarters.
  const Color mix = Lerp(_colorBottom, _colorTop, _gradationType == Top || _gradationType == Right ? along : 1 - along);
  // Alpha does not follow the gradient: 1 and 0 give 0.5 everywhere.
  return (mix * Color::GRAY).WithAlpha((_colorTop.a + _colorBottom.a) / 2);
}

}  // namespace VL
