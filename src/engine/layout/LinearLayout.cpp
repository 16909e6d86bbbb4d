#include "engine/layout/LinearLayout.h"

#include <algorithm>

#include "engine/layout/Layout.h"
#include "engine/layout/LayoutElement.h"
#include "engine/markup/Attributes.h"
#include "engine/markup/Registry.h"
#include "engine/scene/Node.h"

namespace VL {
namespace {

struct ColumnLayout : LinearLayout {
  ColumnLayout() : LinearLayout(Axis::Y) {}
};

const RegisterElement<LinearLayout> ROW_ELEMENT("row");
const RegisterElement<ColumnLayout> COLUMN_ELEMENT("column");
const RegisterComponent<LinearLayout> ROW("Row");
const RegisterComponent<ColumnLayout> COLUMN("Column");

float Limited(const Node& member, Axis axis, float length) {
  const LayoutRules::Length& rule = LayoutElement::RulesOf(member).Along(axis);
  return std::max(rule.min, std::min(length, rule.max));
}

}  // namespace

LinearLayout::LinearLayout(Axis direction)
    : LayoutGroup(direction == Axis::X ? Vec2{0, 0.5f} : Vec2{0.5f, 1}), _direction(direction) {}

void LinearLayout::Configure(Attributes& attributes) {
  LayoutGroup::Configure(attributes);
  attributes("stretch", _stretch);
}

LayoutWish LinearLayout::Measure(Axis axis) {
  const std::vector<Node*> members = Members();
  float length = 0;
  for (const Node* member : members) {
    const float preferred = Layout::PreferredLength(*member, axis);
    length = axis == _direction ? length + preferred : std::max(length, preferred);
  }
  if (axis == _direction) length = WithGaps(axis, length, members.size());
  return {.preferred = length + Padding().Total()[axis]};
}

void LinearLayout::SetDirection(Axis direction) {
  _direction = direction;
  GetNode().InvalidateLayout();
}

void LinearLayout::Arrange(Axis axis) { axis == _direction ? ArrangeAlong() : ArrangeAcross(axis); }

void LinearLayout::ArrangeAlong() {
  const std::vector<Node*> members = Members();
  std::vector<float> lengths;
  float used = WithGaps(_direction, 0, members.size());
  float shares = 0;
  for (const Node* member : members) {
    shares += Share(*member);
    used += lengths.emplace_back(Share(*member) > 0 ? 0 : Layout::PreferredLength(*member, _direction));
  }

  const float spare = std::max(0.0f, Room(_direction) - used);
  for (size_t i = 0; i < members.size(); ++i) {
    const float share = Share(*members[i]);
    if (share > 0) used += lengths[i] = Limited(*members[i], _direction, spare * share / shares);
  }

  float start = AlignedStart(_direction, used);
  for (size_t i = 0; i < members.size(); ++i) {
    Place(*members[i], _direction, start, lengths[i]);
    start += lengths[i] + Spacing()[_direction];
  }
}

void LinearLayout::ArrangeAcross(Axis axis) {
  for (Node* member : Members()) {
    float length = Spans(*member, axis) ? Limited(*member, axis, Room(axis)) : Layout::PreferredLength(*member, axis);
    // A text wraps at the edge of its column.
    if (axis == Axis::X && LayoutElement::RulesOf(*member).width.sizing != Sizing::Fixed) {
      length = std::min(length, Room(axis));
    }
    Place(*member, axis, AlignedStart(axis, length), length);
  }
}

float LinearLayout::Share(const Node& member) const {
  const LayoutRules& rules = LayoutElement::RulesOf(member);
  return rules.grow == 0 && rules.Along(_direction).sizing == Sizing::Fill ? 1 : rules.grow;
}

bool LinearLayout::Spans(const Node& member, Axis axis) const {
  const Sizing sizing = LayoutElement::RulesOf(member).Along(axis).sizing;
  if (sizing != Sizing::Auto) return sizing == Sizing::Fill;
  // A column in a row keeps its own height, so that the row's alignment decides where it lies.
  return _stretch || (!Layout::IsLeaf(member) && (axis == Axis::X || !Of(member)));
}

}  // namespace VL
