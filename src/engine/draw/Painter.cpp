/*
 * Gathers the enabled graphics of a tree into one frame mesh, back to front. Each visible graphic
 * is placed on the canvas, tinted and clipped by the masks above its node. The planes of those
 * masks are kept while the clip index stays the same, then narrowed for each graphic to the ones
 * that cross its bounds.
 */
#include "engine/draw/Painter.h"

#include <cmath>

#include "engine/draw/Graphic.h"
#include "engine/draw/Mask.h"
#include "engine/draw/SoftwareRenderer.h"
#include "engine/draw/Texture.h"
#include "engine/scene/Stage.h"

namespace VL {

const Mesh& Painter::Paint(Node& root, float pixelScale) {
  _frame.Clear();
  _pixelScale = pixelScale;
  _order.Collect(root);
  // Clip indices belong to the order just collected, so the planes kept from an earlier frame must
  // go.
  UseClip(PaintOrder::UNCLIPPED);
  for (const PaintOrder::Entry& entry : _order.Entries()) {
    if (entry.alpha <= 0) continue;
    for (Component& component : entry.node->Components()) {
      if (!component.Plays(Role::Graphic) || !component.IsEnabled()) continue;
      if (entry.clip != _clip) UseClip(entry.clip);
      PaintGraphic(static_cast<Graphic&>(component), entry.alpha);
    }
  }
  return _frame;
}

void Painter::UseClip(int clip) {
  _clip = clip;
  _clipPlanes.clear();
  for (; clip != PaintOrder::UNCLIPPED; clip = _order.Clips()[clip].outer) {
    _order.Clips()[clip].mask->AddPlanes(_clipPlanes);
  }
}

// False when nothing of `bounds` shows.
bool Painter::FindCrossingPlanes(const Rect& bounds) {
  _crossingPlanes.clear();
  for (const HalfPlane& plane : _clipPlanes) {
    const float middle = plane.Distance(bounds.Center());
    // Half the box's extent along the normal, so its corners lie between `middle - reach` and
    // `middle + reach`. With normal (1, 0), width 10 and middle 3 that is -2 to 8, and the plane
    // crosses the box.
    const float reach = (std::abs(plane.normal.x) * bounds.width + std::abs(plane.normal.y) * bounds.height) / 2;
    if (middle + reach <= 0) return false;
    if (middle - reach < 0) _crossingPlanes.push_back(plane);
  }
  return bounds.Overlaps(Rect::Between({}, Engine::CANVAS_SIZE));
}

void Painter::PaintGraphic(Graphic& graphic, float alpha) {
  const Color tint = graphic.StateTint() * Color::WHITE.WithAlpha(alpha);
  if (tint.a <= 0 || graphic.Alpha() <= 0) return;
  Affine toCanvas = graphic.GetNode().WorldTransform();
  if (graphic.SnapsToPixels()) {
    // Rounds in screen pixels: at a scale of 2, 10.3 becomes 20.6, then 21, then 10.5.
    toCanvas.tx = std::round(toCanvas.tx * _pixelScale) / _pixelScale;
    toCanvas.ty = std::round(toCanvas.ty * _pixelScale) / _pixelScale;
  }
  const Mesh& mesh = graphic.GetMesh(_pixelScale);
  if (mesh.IsEmpty() || !FindCrossingPlanes(toCanvas.Bounds(graphic.MeshBounds()))) return;
  for (const Mesh::Section& section : mesh.Sections()) {
    // The dark tint is left out here because AddDarkTint draws it as a pass of its own.
    _frame.Use(section.texture, section.blend);
    AddTriangles(mesh.Vertices(section), toCanvas, tint);
    if (section.texture && section.darkTint.WithAlpha(1) != Color::BLACK) {
      AddDarkTint(section, mesh.Vertices(section), toCanvas, tint);
    }
  }
}

void Painter::AddTriangles(std::span<const Vertex> vertices, const Affine& toCanvas, Color tint) {
  const auto placed = [&](const Vertex& vertex) {
    return Vertex{toCanvas.Apply(vertex.position), vertex.color * tint, vertex.uv};
  };
  for (size_t i = 0; i < vertices.size(); i += 3) {
    _frame.AddClipped(placed(vertices[i]), placed(vertices[i + 1]), placed(vertices[i + 2]), _crossingPlanes);
  }
}

// texel × colour + (1 - texel) × dark tint, where the second term is a second, additive pass.
void Painter::AddDarkTint(const Mesh::Section& section, std::span<const Vertex> vertices, const Affine& toCanvas,
                          Color tint) {
  _darkened.assign(vertices.begin(), vertices.end());
  // Keeping the vertex alpha makes the added light fade along with the picture.
  for (Vertex& vertex : _darkened) vertex.color = section.darkTint.WithAlpha(vertex.color.a);
  _frame.Use(section.texture->Negative(), Blend::Additive);
  AddTriangles(_darkened, toCanvas, tint);
}

Bitmap Screenshot() {
  // A painter of its own leaves the mesh that another painter handed out untouched.
  Painter painter;
  return RenderInSoftware(painter.Paint(Stage::Inst().Root()), static_cast<int>(Engine::CANVAS_SIZE.x),
                          static_cast<int>(Engine::CANVAS_SIZE.y));
}

}  // namespace VL
