#include "engine/markup/BoxAttributes.h"

#include "engine/markup/Attributes.h"
#include "engine/scene/Node.h"

namespace VL {

BoxAttributes::BoxAttributes(Node& node, Attributes& attributes) {
  ReadAnchors(attributes);
  attributes("size", _size)("ignoreLayout", _rules.ignored)("grow", _rules.grow);
  for (Axis axis : {Axis::X, Axis::Y}) {
    ReadLength(attributes, axis);
    ReadLimits(attributes, axis);
  }

  Vec2 offset;
  attributes("pos", offset)("x", offset.x)("y", offset.y);
  Place(node, offset);
  node.SetScale(attributes.Get("scale", Vec2{1, 1}));
  node.SetRotation(attributes.Get("rotation", 0.0f));
}

bool BoxAttributes::NeedsLayoutElement() const { return _rules != LayoutRules(); }

void BoxAttributes::Describe(LayoutElement& element) const {
  const Node& node = element.GetNode();
  LayoutRules rules = _rules;
  for (const auto& [axis, other] : {std::pair(Axis::X, Axis::Y), std::pair(Axis::Y, Axis::X)}) {
    // A picture that is given one length has already taken the other, in proportion.
    const bool wasDerived = _size[other] > 0 && node.Size()[axis] > 0 && !node.Playing(Role::LayoutGroup);
    if (wasDerived && rules.Along(axis).sizing == Sizing::Auto) rules.Along(axis).sizing = Sizing::Fixed;
  }
  element.SetRules(rules);
}

void BoxAttributes::ReadAnchors(Attributes& attributes) {
  attributes.Place("anchor", _pivot).Place("dock", _pivot);
  _anchorMin = _anchorMax = _pivot;
  attributes.Place("anchorMin", _anchorMin).Place("anchorMax", _anchorMax);

  Axis alongEdge = Axis::X;
  attributes("dock", alongEdge, {{"top", Axis::X}, {"bottom", Axis::X}, {"left", Axis::Y}, {"right", Axis::Y}});
  if (attributes.Has("fill")) {
    Stretch(Axis::X);
    Stretch(Axis::Y);
    _pivot = {0.5f, 0.5f};
    _rules.ignored = true;
  } else if (attributes.Has("dock")) {
    Stretch(alongEdge);
  }
  attributes("fill", _margin)("margin", _margin).Place("pivot", _pivot);
}

void BoxAttributes::ReadLength(Attributes& attributes, Axis axis) {
  const std::string_view name = axis == Axis::X ? "width" : "height";
  const std::optional<std::string> length = attributes.Find(name);
  Sizing& sizing = _rules.Along(axis).sizing;
  if (length == "fill") {
    Stretch(axis);
  } else if (length == "auto") {
    sizing = Sizing::Content;
  } else if (length || attributes.Has("size")) {
    attributes(name, _size[axis]);
  } else {
    sizing = Sizing::Auto;
  }
  if (IsStretched(axis)) sizing = Sizing::Fill;
}

void BoxAttributes::ReadLimits(Attributes& attributes, Axis axis) {
  LayoutRules::Length& length = _rules.Along(axis);
  attributes(axis == Axis::X ? "minWidth" : "minHeight", length.min);
  attributes(axis == Axis::X ? "maxWidth" : "maxHeight", length.max);
}

void BoxAttributes::Stretch(Axis axis) {
  _anchorMin[axis] = 0;
  _anchorMax[axis] = 1;
}

void BoxAttributes::Place(Node& node, Vec2 offset) const {
  const Vec2 lowMargin{_margin.left, _margin.bottom};
  const Vec2 highMargin{_margin.right, _margin.top};
  Vec2 sizeDelta = _size;
  for (Axis axis : {Axis::X, Axis::Y}) {
    // A margin pushes the box away from the edges that it is anchored to.
    const float toward = IsStretched(axis) ? _pivot[axis] : _anchorMin[axis];
    offset[axis] += Lerp(lowMargin[axis], -highMargin[axis], toward);
    if (IsStretched(axis)) sizeDelta[axis] = -_margin.Total()[axis];
  }
  node.SetAnchors(_anchorMin, _anchorMax);
  node.SetPivot(_pivot);
  node.SetSizeDelta(sizeDelta);
  node.SetPosition(offset);
}

}  // namespace VL
