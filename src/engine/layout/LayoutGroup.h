#pragma once

#include <vector>

#include "engine/layout/LayoutSource.h"
#include "engine/scene/Component.h"

namespace VL {

/// Places its node's active children, which it anchors to the upper left corner. `SetEnabled(false)` freezes them.
class LayoutGroup : public Component, public LayoutSource {
 public:
  /// The enabled group of a node.
  static LayoutGroup* Of(const Node& node);
  static bool Arranges(const Node& child);

  void Configure(Attributes& attributes) override;
  int LayoutPriority() const override { return 1; }
  void ArrangeAllTheWayDown(Axis axis);

  const Insets& Padding() const { return _padding; }
  void SetPadding(const Insets& padding);
  Vec2 Spacing() const { return _spacing; }
  void SetSpacing(Vec2 spacing);
  void SetSpacing(float spacing) { SetSpacing({spacing, spacing}); }
  /// Where the children lie when there is room to spare, as fractions from the lower left corner.
  void SetAlignment(Vec2 alignment);

 protected:
  explicit LayoutGroup(Vec2 alignment);

  virtual void Arrange(Axis axis) = 0;
  std::vector<Node*> Members() const;
  /// The length inside the padding.
  float Room(Axis axis) const;
  /// Where something of that length begins when it is aligned in the room, from the left or the top edge.
  float AlignedStart(Axis axis, float length) const;
  /// The length of `count` things and the gaps between them.
  float WithGaps(Axis axis, float total, size_t count) const;
  static void Place(Node& child, Axis axis, float start, float length);

 private:
  Insets _padding;
  Vec2 _spacing;
  Vec2 _alignment;
};

}  // namespace VL
