#pragma once

#include "engine/core/Math.h"

namespace VL {

/// The length that a node asks for along one axis. A negative value leaves the matter to the node's other components.
struct LayoutWish {
  float preferred = -1;
};

/// A component with a natural size, such as a text or a picture. It calls `Node::InvalidateLayout` when that changes.
class LayoutSource {
 public:
  virtual ~LayoutSource() = default;
  /// Widths are settled before heights are asked for, so a height may depend on the node's width.
  virtual LayoutWish Measure(Axis axis) = 0;
  /// The highest on a node decides, and among equals the longest: 0 for content, 1 for groups.
  virtual int LayoutPriority() const { return 0; }
};

}  // namespace VL
