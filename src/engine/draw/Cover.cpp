#include "engine/draw/Cover.h"

#include <algorithm>
#include <array>
#include <bitset>

#include "engine/draw/Texture.h"

namespace VL {
namespace {

// Whether two triangles are an upright rectangle split along a diagonal, and that rectangle holds `area`. Only such a
// pair is known to cover every pixel of it.
bool CoversArea(std::span<const Vertex, 6> corners, const Affine& toArea, const Rect& area) {
  std::array<Vec2, 6> points;
  for (size_t i = 0; i < 6; ++i) points[i] = toArea.Apply(corners[i].position);
  const auto [left, right] = std::ranges::minmax(points, {}, &Vec2::x);
  const auto [bottom, top] = std::ranges::minmax(points, {}, &Vec2::y);
  if (left.x > area.x || right.x < area.x + area.width || bottom.y > area.y || top.y < area.y + area.height) {
    return false;
  }
  std::array<std::bitset<4>, 2> triangles;
  for (size_t i = 0; i < 6; ++i) {
    const Vec2 p = points[i];
    if ((p.x != left.x && p.x != right.x) || (p.y != bottom.y && p.y != top.y)) return false;
    triangles[i / 3].set((p.x == right.x ? 1 : 0) + (p.y == top.y ? 2 : 0));
  }
  // Corners 0 and 3 face each other, and so do 1 and 2.
  const std::bitset<4> shared = triangles[0] & triangles[1];
  return triangles[0].count() == 3 && triangles[1].count() == 3 && (shared == 0b1001 || shared == 0b0110);
}

bool Hides(const Mesh::Section& section, std::span<const Vertex> vertices, const Affine& toArea, const Rect& area) {
  if (section.blend != Blend::Normal) return false;
  for (size_t i = 0; i + 6 <= vertices.size(); i += 3) {
    const auto corners = vertices.subspan(i).first<6>();
    if (std::ranges::all_of(corners, [](const Vertex& v) { return v.color.a >= 1; }) &&
        CoversArea(corners, toArea, area)) {
      return !section.texture || section.texture->IsOpaque();
    }
  }
  return false;
}

}  // namespace

size_t FirstSectionSeen(const Mesh& frame, const Affine& toArea, const Rect& area) {
  // A turned picture is never taken for a cover, however much of the area it would hold.
  if (toArea.b != 0 || toArea.c != 0) return 0;
  const auto& sections = frame.Sections();
  for (size_t i = sections.size(); i-- > 0;) {
    if (Hides(sections[i], frame.Vertices(sections[i]), toArea, area)) return i;
  }
  return 0;
}

}  // namespace VL
