/*
 * Computes boxes, colours and affine maps as plain values, with no shared state. Boxes are worked
 * on by their corners and turned back into corner and size at the end; maps are combined by where
 * they send the axes and the origin.
 */
#include "engine/core/Math.h"

#include <charconv>
#include <cmath>

namespace VL {

float Vec2::Length() const { return std::hypot(x, y); }

Rect Rect::Intersection(const Rect& other) const {
  const Vec2 min{std::max(x, other.x), std::max(y, other.y)};
  const Vec2 max{std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)};
  // Boxes that lie apart get size zero, not a negative one: spans 0 to 2 and 5 to 7 give min 5 and
  // max 2, which is raised to 5.
  return Between(min, {std::max(min.x, max.x), std::max(min.y, max.y)});
}

Rect Rect::Union(const Rect& other) const {
  return Between({std::min(x, other.x), std::min(y, other.y)},
                 {std::max(Max().x, other.Max().x), std::max(Max().y, other.Max().y)});
}

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  const size_t digits = text.size() <= 4 ? 1 : 2;
  if (text.size() != 3 * digits && text.size() != 4 * digits) return std::nullopt;

  unsigned channels[] = {0, 0, 0, 255};
  for (size_t i = 0; i * digits < text.size(); ++i) {
    const char* first = text.data() + i * digits;
    // Parsing stops at the first character that is no hex digit, so an early end means bad text.
    if (std::from_chars(first, first + digits, channels[i], 16).ptr != first + digits) return std::nullopt;
    // A single digit is doubled: A is 10, and 10 * 17 = 170, which is AA.
    if (digits == 1) channels[i] *= 0x11;
  }
  return Bytes(channels[0], channels[1], channels[2], channels[3]);
}

Affine Affine::Compose(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
  const float sine = std::sin(degrees * RADIANS_PER_DEGREE);
  const float cosine = std::cos(degrees * RADIANS_PER_DEGREE);
  return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y};
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 center = Apply(rect.Center());
  // Half the size of the upright box. Absolute values make both sides add to it however they are
  // turned or mirrored: a 4 by 2 box turned by 90 degrees reaches 1 across and 2 up.
  const Vec2 reach{(std::abs(a * rect.width) + std::abs(c * rect.height)) / 2,
                   (std::abs(b * rect.width) + std::abs(d * rect.height)) / 2};
  return Rect::Between(center - reach, center + reach);
}

Affine Affine::operator*(const Affine& inner) const {
  const Vec2 xAxis = ApplyToVector({inner.a, inner.b});
  const Vec2 yAxis = ApplyToVector({inner.c, inner.d});
  const Vec2 origin = Apply({inner.tx, inner.ty});
  return {xAxis.x, xAxis.y, yAxis.x, yAxis.y, origin.x, origin.y};
}

Affine Affine::Inverse() const {
  const float determinant = Determinant();
  if (determinant == 0) return {0, 0, 0, 0, 0, 0};
  Affine inverse{d / determinant, -b / determinant, -c / determinant, a / determinant, 0, 0};
  // The move was applied last, so it is undone first: its negative goes through the inverted axes.
  const Vec2 origin = inverse.ApplyToVector({-tx, -ty});
  inverse.tx = origin.x;
  inverse.ty = origin.y;
  return inverse;
}

}  // namespace VL
