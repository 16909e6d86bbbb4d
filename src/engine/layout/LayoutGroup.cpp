#include "engine/layout/LayoutGroup.h"

#include "engine/layout/Layout.h"
#include "engine/layout/LayoutElement.h"
#include "engine/markup/Attributes.h"
#include "engine/scene/Node.h"

namespace VL {

LayoutGroup::LayoutGroup(Vec2 alignment) : _alignment(alignment) {
  TakeRole(Role::LayoutGroup);
  Layout::Inst();
}

LayoutGroup* LayoutGroup::Of(const Node& node) { return static_cast<LayoutGroup*>(node.Playing(Role::LayoutGroup)); }

bool LayoutGroup::Arranges(const Node& child) { return child.IsActive() && !LayoutElement::RulesOf(child).ignored; }

void LayoutGroup::Configure(Attributes& attributes) {
  attributes("padding", _padding)("spacing", _spacing).Place("align", _alignment);
}

void LayoutGroup::ArrangeAllTheWayDown(Axis axis) {
  Arrange(axis);
  for (const Node* member : Members()) {
    if (LayoutGroup* group = Of(*member)) group->ArrangeAllTheWayDown(axis);
  }
}

void LayoutGroup::SetPadding(const Insets& padding) {
  _padding = padding;
  GetNode().InvalidateLayout();
}

void LayoutGroup::SetSpacing(Vec2 spacing) {
  _spacing = spacing;
  GetNode().InvalidateLayout();
}

void LayoutGroup::SetAlignment(Vec2 alignment) {
  _alignment = alignment;
  GetNode().InvalidateLayout();
}

std::vector<Node*> LayoutGroup::Members() const {
  std::vector<Node*> members;
  for (Node& child : GetNode().Children()) {
    if (Arranges(child)) members.push_back(&child);
  }
  return members;
}

float LayoutGroup::Room(Axis axis) const { return std::max(0.0f, GetNode().Size()[axis] - _padding.Total()[axis]); }

float LayoutGroup::AlignedStart(Axis axis, float length) const {
  const float spare = Room(axis) - length;
  return axis == Axis::X ? _padding.left + spare * _alignment.x : _padding.top + spare * (1 - _alignment.y);
}

float LayoutGroup::WithGaps(Axis axis, float total, size_t count) const {
  return count == 0 ? 0 : total + _spacing[axis] * static_cast<float>(count - 1);
}

void LayoutGroup::Place(Node& child, Axis axis, float start, float length) {
  // One axis at a time, so that the length along the other is not disturbed.
  Vec2 anchorMin = child.AnchorMin();
  Vec2 anchorMax = child.AnchorMax();
  anchorMin[axis] = anchorMax[axis] = axis == Axis::X ? 0 : 1;
  child.SetAnchors(anchorMin, anchorMax);
  LayoutElement::Assign(child, axis, length);

  if (axis == Axis::X) {
    child.SetX(start + length * child.Pivot().x);
  } else {
    child.SetY(-start - length * (1 - child.Pivot().y));
  }
}

}  // namespace VL
