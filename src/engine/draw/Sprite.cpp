/*
 * Turns picture bytes, or a rectangle of another sprite, into a named view of a shared texture.
 * GetRegion decides which pixels belong to the sprite, and its size, texture coordinates and
 * outline all start from that. Regions and texture coordinates run down from the top left, whereas
 * outline points run up from the bottom left.
 */
#include "engine/draw/Sprite.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/draw/PictureFile.h"

namespace VL {
namespace {

constexpr int OUTLINE_DIRECTIONS = 48;
constexpr uint8_t OPAQUE_ALPHA = 128;

// The corners of each row's run of opaque pixels, y up.
std::vector<Vec2> RowEnds(const Bitmap& bitmap, Sprite::Region region) {
  const int left = std::max(0, static_cast<int>(region.x));
  const int right = std::min(bitmap.width, static_cast<int>(region.x + region.width));
  const int bottom = std::min(bitmap.height, static_cast<int>(region.y + region.height));
  std::vector<Vec2> ends;
  for (int y = std::max(0, static_cast<int>(region.y)); y < bottom; ++y) {
    // `last` is one past the run: in a region 4 wide at x 0 with pixels 1 and 2 opaque, the ends
    // are 1 and 3, giving 0.25 and 0.75.
    int first = left, last = right;
    while (first < last && bitmap.At(first, y).a < OPAQUE_ALPHA) ++first;
    while (first < last && bitmap.At(last - 1, y).a < OPAQUE_ALPHA) --last;
    if (first == last) continue;
    for (int x : {first, last}) {
      for (int edge : {y, y + 1})
        ends.push_back({(x - region.x) / region.width, 1 - (edge - region.y) / region.height});
    }
  }
  return ends;
}

}  // namespace

SpritePtr Sprite::FromBytes(std::string_view name, std::string bytes) {
  const auto header = PictureFile::ReadHeader(bytes);
  if (!header) return nullptr;
  // Without a slash, npos + 1 wraps to 0 and nothing is cut.
  name.remove_prefix(name.rfind('/') + 1);
  return std::make_shared<Sprite>(std::string(name.substr(0, name.rfind('.'))), Texture::FromBytes(std::move(bytes)),
                                  header->border);
}

Sprite::Sprite(std::string name, TexturePtr texture, Insets border)
    : _name(std::move(name)), _texture(std::move(texture)), _border(border) {}

// Offsets add up: a part at (10, 0) of a part at (32, 16) starts at (42, 16) in the texture. The
// border is not handed on.
SpritePtr Sprite::Part(Region region, std::string name) const {
  auto part = std::make_shared<Sprite>(name.empty() ? _name : std::move(name), _texture);
  const Region whole = GetRegion();
  part->_part = Region{whole.x + region.x, whole.y + region.y, region.width, region.height};
  return part;
}

Sprite::Region Sprite::GetRegion() const {
  return _part.value_or(Region{0, 0, static_cast<float>(_texture->Width()), static_cast<float>(_texture->Height())});
}

Vec2 Sprite::Size() const {
  const Region region = GetRegion();
  return {region.width, region.height};
}

UvBox Sprite::Uv() const {
  const auto [x, y, width, height] = GetRegion();
  const auto across = static_cast<float>(_texture->Width()), down = static_cast<float>(_texture->Height());
  return {x / across, y / down, (x + width) / across, (y + height) / down};
}

const std::vector<Vec2>& Sprite::Outline() const {
  if (_outline) return *_outline;
  // A copy, so that measuring a sprite does not leave decoded pixels in the texture.
  const auto points = RowEnds(_texture->CopyPixels(), GetRegion());
  auto& outline = _outline.emplace();
  for (int i = 0; i < OUTLINE_DIRECTIONS && !points.empty(); ++i) {
    // The half step gives 3.75, 11.25 and so on degrees, never straight along an axis, where both
    // ends of a pixel edge would tie.
    const float angle = 2 * PI * (i + 0.5f) / OUTLINE_DIRECTIONS;
    const HalfPlane facing{{std::cos(angle), std::sin(angle)}};
    const Vec2 furthest = std::ranges::max(points, {}, [&](Vec2 point) { return facing.Distance(point); });
    if (std::ranges::find(outline, furthest) == outline.end()) outline.push_back(furthest);
  }
  return outline;
}

}  // namespace VL
