#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace VL {

class Texture;

enum class Blend { Normal, Additive };

struct Vertex {
  Vec2 position;
  Color color;
  Vec2 uv;  // (0, 0) is the texture's top left corner, (1, 1) its bottom right
};

/// One side of a line. Clipping keeps the points whose `Distance` is not negative.
struct HalfPlane {
  /// What lies to the left when looking from `from` towards `to`.
  static HalfPlane LeftOf(Vec2 from, Vec2 to);

  float Distance(Vec2 point) const { return normal.x * point.x + normal.y * point.y - offset; }
  HalfPlane Flipped() const { return {{-normal.x, -normal.y}, -offset}; }

  Vec2 normal;
  float offset = 0;
};

/// The part of a texture that a quad shows.
struct UvBox {
  float left = 0, top = 0, right = 1, bottom = 1;
};

/// Triangles in drawing order: a graphic's in its node's space, or a whole frame's in the canvas's.
class Mesh {
 public:
  /// A stretch of triangles that are drawn alike.
  struct Section {
    std::shared_ptr<Texture> texture;  // null draws the plain vertex colours
    Blend blend = Blend::Normal;
    Color darkTint;
    size_t first = 0;
    size_t count = 0;
  };

  /// Keeps the memory.
  void Clear();

  /// Chooses how the triangles added from now on are drawn. The texture's white becomes the vertex colour and its black
  /// becomes `darkTint`.
  void Use(const std::shared_ptr<Texture>& texture, Blend blend = Blend::Normal, Color darkTint = Color::BLACK);
  void Use(const Section& like) { Use(like.texture, like.blend, like.darkTint); }

  void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
  /// Corners in order round the quad, either way.
  void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
  void AddBox(Vec2 min, Vec2 max, Color color, UvBox uv = {});
  /// Adds what lies inside all of `clip`.
  void AddClipped(const Vertex& a, const Vertex& b, const Vertex& c, std::span<const HalfPlane> clip);
  void AddClipped(const Mesh& other, std::span<const HalfPlane> clip);

  bool IsEmpty() const { return _vertices.empty(); }
  const std::vector<Section>& Sections() const { return _sections; }
  /// Three to a triangle.
  std::span<Vertex> Vertices() { return _vertices; }
  std::span<const Vertex> Vertices() const { return _vertices; }
  std::span<const Vertex> Vertices(const Section& section) const {
    return Vertices().subspan(section.first, section.count);
  }

 private:
  std::vector<Vertex> _vertices;
  std::vector<Section> _sections;
};

}  // namespace VL
