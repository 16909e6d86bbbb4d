/*
 * Builds a graphic's mesh on demand and keeps it until a change marks it dirty. Setters such as
 * `SetColor` go through `ChangeLook`, which ignores a value that is already set. `GetMesh` lets
 * the subclass fill the mesh, runs the node's enabled effects over it, applies the wipe and
 * measures the result. `ApplyGradient` is left for subclasses to call while they build.
 */
#include "engine/draw/Graphic.h"

#include <array>

#include "engine/Ui.h"
#include "engine/draw/MeshEffect.h"

namespace VL {
namespace {

// As a share of the box.
constexpr float WIPE_SOFTNESS = 0.25f;

Rect BoundsOf(std::span<const Vertex> vertices) {
  if (vertices.empty()) return {};
  // Starts from a real vertex, since starting from zero would stretch the bounds to the origin.
  Vec2 min = vertices[0].position, max = min;
  for (const Vertex& vertex : vertices) {
    min = {std::min(min.x, vertex.position.x), std::min(min.y, vertex.position.y)};
    max = {std::max(max.x, vertex.position.x), std::max(max.y, vertex.position.y)};
  }
  return Rect::Between(min, max);
}

}  // namespace

void Graphic::Configure(Attributes& attributes) {
  // Kept only as part of a gradient, so it has no effect without the `gradient` attribute.
  Axis gradientAxis = Axis::Y;
  attributes("color", _color)("darkTint", _darkTint)("touchable", _touchable);
  attributes("blend", _blend, {{"normal", Blend::Normal}, {"additive", Blend::Additive}});
  attributes("gradientAxis", gradientAxis, {{"x", Axis::X}, {"y", Axis::Y}});
  if (const auto ends = attributes.Find<std::vector<Color>>("gradient")) {
    if (ends->size() != 2) attributes.Fail("gradient", "needs two colours");
    _gradient = {ends->front(), ends->back(), gradientAxis};
  }
}

Rect Graphic::TouchBox() const { return GetNode().LocalRect(); }

void Graphic::SetColor(Color color) { ChangeLook(_color, color); }

void Graphic::SetDarkTint(Color tint) { ChangeLook(_darkTint, tint); }

void Graphic::SetBlend(Blend blend) { ChangeLook(_blend, blend); }

void Graphic::SetGradient(std::optional<Gradient> gradient) {
  _gradient = gradient;
  SetMeshDirty();
}

void Graphic::SetWipe(float progress, Axis axis) {
  ChangeLook(_wipe, Clamp01(progress));
  ChangeLook(_wipeAxis, axis);
}

const Mesh& Graphic::GetMesh(float pixelScale) {
  // Has to come before the check, because a new scale also calls for a rebuild.
  ChangeLook(_pixelScale, pixelScale);
  // Cleared before building, so that a change made meanwhile brings another build.
  if (!std::exchange(_isMeshDirty, false)) return _mesh;
  _mesh.Clear();
  BuildMesh(_mesh);
  for (Component& component : GetNode().Components()) {
    auto* effect = dynamic_cast<MeshEffect*>(&component);
    if (effect && component.IsEnabled()) effect->ModifyMesh(_mesh);
  }
  if (_wipe != WIPE_WHOLE) ApplyWipe();
  _meshBounds = BoundsOf(_mesh.Vertices());
  return _mesh;
}

void Graphic::ApplyGradient(Mesh& mesh, size_t first, const Rect& box) const {
  if (!_gradient || box.IsEmpty()) return;
  for (Vertex& vertex : mesh.Vertices().subspan(first)) {
    const float t = _gradient->axis == Axis::X ? (vertex.position.x - box.x) / box.width
                                               : (box.Max().y - vertex.position.y) / box.height;
    vertex.color = vertex.color * Lerp(_gradient->from, _gradient->to, Clamp01(t));
  }
}

void Graphic::ApplyWipe() {
  const Rect bounds = BoundsOf(_mesh.Vertices());
  const float softness = bounds.Size()[_wipeAxis] * WIPE_SOFTNESS;
  if (softness <= 0) return;
  const bool isLeaving = _wipe > WIPE_WHOLE;
  const float sweep = (isLeaving ? _wipe - WIPE_WHOLE : _wipe) / WIPE_WHOLE;
  // At a sweep of 0 the whole band lies before the box. With bounds from 0 to 100 and a wipe of
  // 0.25, the softness is 25, the sweep 0.5 and the band runs from 37.5 to 62.5; a vertex at 50
  // keeps half its alpha.
  const float bandStart = Lerp(bounds.Min()[_wipeAxis] - softness, bounds.Max()[_wipeAxis], sweep);

  // Both planes face the side that shows: nothing is left outside `clear`, and everything inside `solid`.
  Vec2 forward;
  forward[_wipeAxis] = 1;
  const HalfPlane trailing{forward, bandStart}, leading{forward, bandStart + softness};
  const HalfPlane clear = isLeaving ? trailing : leading.Flipped();
  const HalfPlane solid = isLeaving ? leading : trailing.Flipped();

  const Mesh whole = std::exchange(_mesh, {});
  _mesh.AddClipped(whole, std::array{solid});
  // The band is cut apart from the solid part, since alpha runs linearly between vertices and so
  // needs some at both edges of the band.
  _mesh.AddClipped(whole, std::array{clear, solid.Flipped()});
  for (Vertex& vertex : _mesh.Vertices()) vertex.color.a *= Clamp01(clear.Distance(vertex.position) / softness);
}

}  // namespace VL
