#pragma once

#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

namespace VL {

/// Cuts everything under its node to the node's box, for drawing and for touches. With a `shape`, drawing is cut to the
/// convex outline of that picture (a circle, a diamond, a slanted card), stretched over the box.
///
///   <mask size="120 120" shape="Skin/circle"> ... </mask>
class Mask : public Component {
 public:
  Mask() { TakeRole(Role::Mask); }
  void Configure(Attributes& attributes) override;

  void SetShape(SpritePtr shape) { _shape = std::move(shape); }
  /// Adds the sides of what shows, in canvas space.
  void AddPlanes(std::vector<HalfPlane>& planes) const;

 private:
  SpritePtr _shape;
};

}  // namespace VL
