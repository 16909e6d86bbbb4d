/*
 * Collects triangles into sections that are drawn alike, and cuts triangles along straight lines.
 * Use opens a section or goes on with the last one; quads, boxes and clipped pieces all end in
 * AddTriangle, which grows the last section. The sections therefore lie end to end in the vertex
 * list, in drawing order.
 */
#include "engine/draw/Mesh.h"

#include <array>

namespace VL {
namespace {

// Always measured from the kept end, so that two triangles cut their common edge at the very same point.
Vertex Crossing(const Vertex& inside, const Vertex& outside, const HalfPlane& plane) {
  const float depth = plane.Distance(inside.position);
  // The kept end has a distance of at least 0 and the other a negative one, so the divisor is
  // positive. Distances 3 and -1 give t = 3/4.
  const float t = depth / (depth - plane.Distance(outside.position));
  return {Lerp(inside.position, outside.position, t), Lerp(inside.color, outside.color, t),
          Lerp(inside.uv, outside.uv, t)};
}

}  // namespace

HalfPlane HalfPlane::LeftOf(Vec2 from, Vec2 to) {
  // The normal is as long as the segment, not 1, so distances are scaled by that length; their
  // signs and ratios still hold.
  const Vec2 normal{from.y - to.y, to.x - from.x};
  return {normal, normal.x * from.x + normal.y * from.y};
}

void Mesh::Clear() {
  _vertices.clear();
  _sections.clear();
}

void Mesh::Use(const std::shared_ptr<Texture>& texture, Blend blend, Color darkTint) {
  // Dropping an unused section lets a return to the one before it merge with it.
  if (!_sections.empty() && _sections.back().count == 0) _sections.pop_back();
  if (!_sections.empty()) {
    const Section& last = _sections.back();
    if (last.texture == texture && last.blend == blend && last.darkTint == darkTint) return;
  }
  _sections.push_back({texture, blend, darkTint, _vertices.size(), 0});
}

void Mesh::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
  if (_sections.empty()) Use(nullptr);
  _vertices.push_back(a);
  _vertices.push_back(b);
  _vertices.push_back(c);
  _sections.back().count += 3;
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

void Mesh::AddBox(Vec2 min, Vec2 max, Color color, UvBox uv) {
  // Positions grow upwards and texture coordinates downwards, so the lower edge takes `uv.bottom`.
  AddQuad({min, color, {uv.left, uv.bottom}}, {{max.x, min.y}, color, {uv.right, uv.bottom}},
          {max, color, {uv.right, uv.top}}, {{min.x, max.y}, color, {uv.left, uv.top}});
}

void Mesh::AddClipped(const Vertex& a, const Vertex& b, const Vertex& c, std::span<const HalfPlane> clip) {
  // Planes wholly satisfied are passed over. At the first that cuts the triangle, the pieces
  // recurse with the planes after it.
  for (size_t i = 0; i < clip.size(); ++i) {
    const HalfPlane& plane = clip[i];
    const std::array corners{&a, &b, &c};
    std::array<bool, 3> kept{};
    for (size_t k = 0; k < 3; ++k) kept[k] = plane.Distance(corners[k]->position) >= 0;
    if (kept[0] && kept[1] && kept[2]) continue;
    if (!kept[0] && !kept[1] && !kept[2]) return;

    // One corner is alone on its side of the line: it either stays as a smaller triangle or is cut off a quad.
    const size_t lone = kept[0] == kept[1] ? 2 : kept[0] == kept[2] ? 1 : 0;
    // Going round from the lone corner keeps the winding. With corners 0 and 2 kept, `lone` is 1,
    // `next` 2 and `last` 0.
    const Vertex &tip = *corners[lone], &next = *corners[(lone + 1) % 3], &last = *corners[(lone + 2) % 3];
    const auto rest = clip.subspan(i + 1);
    if (kept[lone]) return AddClipped(tip, Crossing(tip, next, plane), Crossing(tip, last, plane), rest);
    const Vertex cut = Crossing(last, tip, plane);
    AddClipped(next, last, cut, rest);
    return AddClipped(next, cut, Crossing(next, tip, plane), rest);
  }
  AddTriangle(a, b, c);
}

void Mesh::AddClipped(const Mesh& other, std::span<const HalfPlane> clip) {
  for (const Section& section : other._sections) {
    Use(section);
    const auto corners = other.Vertices(section);
    for (size_t i = 0; i < corners.size(); i += 3) AddClipped(corners[i], corners[i + 1], corners[i + 2], clip);
  }
}

}  // namespace VL
