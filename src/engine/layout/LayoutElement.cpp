#include "engine/layout/LayoutElement.h"

#include <cmath>

#include "engine/layout/Layout.h"
#include "engine/markup/Registry.h"
#include "engine/scene/Node.h"

namespace VL {
namespace {

const RegisterComponent<LayoutElement> REGISTRATION("LayoutElement");

constexpr LayoutRules FIXED_RULES;
constexpr float LENGTH_TOLERANCE = 0.01f;

LayoutElement* ElementOf(const Node& node) { return static_cast<LayoutElement*>(node.Playing(Role::LayoutFitter)); }

}  // namespace

const LayoutRules& LayoutElement::RulesOf(const Node& node) {
  const LayoutElement* element = ElementOf(node);
  return element ? element->_rules : FIXED_RULES;
}

void LayoutElement::Assign(Node& node, Axis axis, float length) {
  if (LayoutElement* element = ElementOf(node)) element->_assigned[axis] = length;
  node.SetSize(axis, length);
}

void LayoutElement::SetRules(const LayoutRules& rules) {
  Layout::Inst();
  _rules = rules;
  _assigned = GetNode().Size();
  GetNode().InvalidateLayout();
}

void LayoutElement::SetSizing(Axis axis, Sizing sizing) {
  _rules.Along(axis).sizing = sizing;
  SetRules(_rules);
}

void LayoutElement::SetLimits(Axis axis, float min, float max) {
  _rules.Along(axis).min = min;
  _rules.Along(axis).max = max;
  SetRules(_rules);
}

void LayoutElement::SetIgnored(bool ignored) {
  _rules.ignored = ignored;
  SetRules(_rules);
}

void LayoutElement::OnResized() {
  for (Axis axis : {Axis::X, Axis::Y}) {
    Sizing& sizing = _rules.Along(axis).sizing;
    const bool setByCode = std::abs(GetNode().Size()[axis] - _assigned[axis]) > LENGTH_TOLERANCE;
    if (sizing == Sizing::Auto && setByCode) sizing = Sizing::Fixed;
  }
}

}  // namespace VL
