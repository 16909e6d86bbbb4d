/*
 * Draws a frame mesh into an opaque bitmap on the CPU. Sections and triangles are taken in order
 * and later ones cover earlier ones, as there is no depth test. FillTriangle sets up how colour
 * and texture position change over the triangle, then walks its pixel rows, samples the texture
 * and blends. Texels run from 0 to 255 and vertex colours multiply them as factors, so alpha is
 * divided by 255 before it weighs anything.
 */
#include "engine/draw/SoftwareRenderer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <unordered_map>

#include "engine/draw/Mesh.h"
#include "engine/draw/Texture.h"

namespace VL {
namespace {

using Float4 = float __attribute__((ext_vector_type(4)));
using Byte4 = uint8_t __attribute__((ext_vector_type(4)));

Float4 Unpack(Pixel pixel) { return __builtin_convertvector(std::bit_cast<Byte4>(pixel), Float4); }

Pixel Pack(Float4 value) {
  // The conversion truncates, so adding 0.5 rounds to the nearest whole. The clamp catches
  // additive sums above 255, which do not fit a byte.
  value = __builtin_elementwise_min(__builtin_elementwise_max(value + 0.5f, Float4(0)), Float4(255));
  return std::bit_cast<Pixel>(__builtin_convertvector(value, Byte4));
}

// Bilinear, clamped at the edges. `x` and `y` are in texels, whole at their centres.
Float4 Sample(const Pixel* texels, int width, int height, float x, float y) {
  // The comparisons are arranged so that NaN ends up as 0 and the index stays inside the texture.
  x = x > 0 ? (x < width - 1 ? x : width - 1) : 0;
  y = y > 0 ? (y < height - 1 ? y : height - 1) : 0;
  const int column = static_cast<int>(x), row = static_cast<int>(y);
  const float across = x - column, down = y - row;
  const Pixel* upper = texels + row * width + column;
  // On the last row `down` is 0, and staying on the same row avoids reading past the texels.
  // `right` does the same for the last column.
  const Pixel* lower = down > 0 ? upper + width : upper;
  const int right = across > 0 ? 1 : 0;
  return (Unpack(upper[0]) * (1 - across) + Unpack(upper[right]) * across) * (1 - down) +
         (Unpack(lower[0]) * (1 - across) + Unpack(lower[right]) * across) * down;
}

// A value that varies linearly over a triangle.
struct Slope {
  Slope(const std::array<Vec2, 3>& corners, float doubleArea, Float4 a, Float4 b, Float4 c)
      : origin(corners[0]), base(a) {
    const Vec2 toB = corners[1] - origin, toC = corners[2] - origin;
    // Solves for the change per pixel along each axis. Corners (0, 0), (4, 0) and (0, 4) have a
    // double area of 16, so `perX` is (b - a) / 4. The area is signed, so either winding works.
    perX = ((b - a) * toC.y - (c - a) * toB.y) / doubleArea;
    perY = ((c - a) * toB.x - (b - a) * toC.x) / doubleArea;
  }

  Float4 At(float x, float y) const { return base + perX * (x - origin.x) + perY * (y - origin.y); }

  Vec2 origin;
  Float4 base, perX, perY;
};

// The first pixel whose centre lies at or past `position`. Triangles that share an edge so never share a pixel.
int FirstPixel(float position, int limit) {
  // Pixel 2 has its centre at 2.5, so 2.5 gives 2 and 2.6 gives 3. The limit is applied before the
  // cast, which keeps large values within int.
  return position > 0 ? static_cast<int>(std::min(std::ceil(position - 0.5f), static_cast<float>(limit))) : 0;
}

float EdgeX(Vec2 upper, Vec2 lower, float y) {
  return upper.x + (lower.x - upper.x) * (y - upper.y) / (lower.y - upper.y);
}

void FillTriangle(Bitmap& target, const Vertex* vertices, const Bitmap& texture, Blend blend) {
  std::array<Vec2, 3> corners;
  std::array<Float4, 3> colors, texels;
  for (size_t i = 0; i < 3; ++i) {
    const auto& [position, color, uv] = vertices[i];
    // Canvas y grows upwards and bitmap rows downwards: at a height of 100, y = 30 becomes 70.
    corners[i] = {position.x, target.height - position.y};
    colors[i] = {color.r, color.g, color.b, color.a};
    // Sample counts from texel centres, hence the half: 0.5 across 4 texels is 1.5, midway between
    // texels 1 and 2.
    texels[i] = {uv.x * texture.width - 0.5f, uv.y * texture.height - 0.5f, 0, 0};
  }
  const Vec2 toB = corners[1] - corners[0], toC = corners[2] - corners[0];
  const float doubleArea = toB.x * toC.y - toB.y * toC.x;
  // Leaves out triangles whose area is zero, vanishingly small, infinite or NaN, since the slopes
  // divide by it.
  if (!std::isnormal(doubleArea)) return;
  // Both slopes must be built before the sort below, while the corners still match their colours
  // and texels.
  const Slope colorSlope(corners, doubleArea, colors[0], colors[1], colors[2]);
  const Slope texelSlope(corners, doubleArea, texels[0], texels[1], texels[2]);

  std::ranges::sort(corners, {}, &Vec2::y);
  const auto [top, middle, bottom] = corners;
  const Pixel* source = texture.pixels.data();
  for (int row = FirstPixel(top.y, target.height), end = FirstPixel(bottom.y, target.height); row < end; ++row) {
    const float y = row + 0.5f;
    const float longEdge = EdgeX(top, bottom, y);
    // Rows above the middle corner use the upper short edge, the others the lower one. With a flat
    // top no row uses the upper edge, whose height of 0 would be a divisor.
    const float shortEdge = y < middle.y ? EdgeX(top, middle, y) : EdgeX(middle, bottom, y);
    const int first = FirstPixel(std::min(longEdge, shortEdge), target.width);
    const int last = FirstPixel(std::max(longEdge, shortEdge), target.width);
    Float4 color = colorSlope.At(first + 0.5f, y), texel = texelSlope.At(first + 0.5f, y);
    Pixel* line = &target.At(0, row);
    // Adding the slope at each pixel saves evaluating it anew across the row.
    for (int x = first; x < last; ++x, color += colorSlope.perX, texel += texelSlope.perX) {
      const Float4 ink = Sample(source, texture.width, texture.height, texel.x, texel.y) * color;
      const float alpha = ink.w / 255;
      if (alpha <= 0) continue;
      // Normal blending at alpha 0.25 takes a quarter of the ink and three quarters of what is
      // there; additive blending keeps all of what is there.
      Float4 mixed = ink * alpha + Unpack(line[x]) * (blend == Blend::Additive ? 1 : 1 - alpha);
      mixed.w = 255;
      line[x] = Pack(mixed);
    }
  }
}

}  // namespace

Bitmap RenderInSoftware(const Mesh& frame, int width, int height) {
  // Sections without a texture sample this one white texel, which leaves the plain vertex colour.
  const Bitmap white(1, 1, {255, 255, 255, 255});
  Bitmap target(width, height, {0, 0, 0, 255});
  // What a window has a copy of is let go of after its last section, so that the pictures of a screen are not all
  // decoded at once.
  std::unordered_map<const Texture*, size_t> lastUse;
  const auto& sections = frame.Sections();
  // Later sections overwrite earlier ones, so each texture ends up with the index of its last use.
  for (size_t i = 0; i < sections.size(); ++i) lastUse[sections[i].texture.get()] = i;
  for (size_t i = 0; i < sections.size(); ++i) {
    const Mesh::Section& section = sections[i];
    const auto vertices = frame.Vertices(section);
    for (size_t j = 0; j < vertices.size(); j += 3) {
      FillTriangle(target, &vertices[j], section.texture ? section.texture->Pixels() : white, section.blend);
    }
    if (section.texture && section.texture->IsReleased() && lastUse[section.texture.get()] == i) {
      section.texture->ReleasePixels();
    }
  }
  return target;
}

}  // namespace VL
