#pragma once

#include <optional>

#include "engine/layout/LayoutElement.h"

namespace VL {

/// The attributes by which any element is placed and sized (docs/templates.md).
class BoxAttributes {
 public:
  /// Places `node`.
  BoxAttributes(Node& node, Attributes& attributes);

  bool NeedsLayoutElement() const;
  void Describe(LayoutElement& element) const;

 private:
  void ReadAnchors(Attributes& attributes);
  void ReadLength(Attributes& attributes, Axis axis);
  void ReadLimits(Attributes& attributes, Axis axis);
  void Stretch(Axis axis);
  void Place(Node& node, Vec2 offset) const;
  bool IsStretched(Axis axis) const { return _anchorMin[axis] != _anchorMax[axis]; }

  Vec2 _anchorMin{0.5f, 0.5f};
  Vec2 _anchorMax{0.5f, 0.5f};
  Vec2 _pivot{0.5f, 0.5f};
  Vec2 _size;
  Insets _margin;
  LayoutRules _rules;
};

}  // namespace VL
