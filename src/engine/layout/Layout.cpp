#include "engine/layout/Layout.h"

#include <algorithm>

#include "engine/layout/LayoutElement.h"
#include "engine/layout/LayoutGroup.h"
#include "engine/scene/Stage.h"

namespace VL {
namespace {

/// A component that answers a new size by changing another needs a further round.
constexpr int MAX_ROUNDS = 4;

/// Negative when nothing on the node has a natural length.
float ContentLength(const Node& node, Axis axis) {
  // The picture behind a frozen group is not its content.
  const auto* group = node.GetComponent<LayoutGroup>();
  if (group && !group->IsEnabled()) return -1;

  std::pair<int, float> best{0, -1};
  for (Component& component : node.Components()) {
    auto* source = dynamic_cast<LayoutSource*>(&component);
    if (!source || !component.IsEnabled()) continue;
    const float length = source->Measure(axis).preferred;
    if (length >= 0) best = std::max(best, {source->LayoutPriority(), length});
  }
  return best.second;
}

/// True under a frozen group too, whose children stay as they are.
bool IsInGroup(const Node& node) {
  return node.Parent() && node.Parent()->GetComponent<LayoutGroup>() && !LayoutElement::RulesOf(node).ignored;
}

}  // namespace

Layout::Layout(Engine& engine) {
  engine.On(Phase::Layout).Add(this, [] { Settle(Stage::Inst().Root()); });
  // Tasks that waited for the end of the frame may have changed something that is about to be drawn.
  engine.On(Phase::Cleanup).Add(this, [] { Settle(Stage::Inst().Root()); });
}

void Layout::Rebuild(Node& node) {
  Node* top = &node;
  while (top->IsActive() && IsInGroup(*top) && LayoutGroup::Of(*top->Parent())) top = top->Parent();
  Settle(*top);
}

float Layout::PreferredLength(const Node& node, Axis axis) {
  const LayoutRules::Length& rule = LayoutElement::RulesOf(node).Along(axis);
  float length = rule.sizing == Sizing::Fixed ? -1 : ContentLength(node, axis);
  if (length < 0) length = rule.sizing == Sizing::Fill ? 0 : node.Size()[axis];
  return std::max(rule.min, std::min(length, rule.max));
}

bool Layout::IsLeaf(const Node& node) { return node.GetComponent<LayoutSource>() && !node.GetComponent<LayoutGroup>(); }

void Layout::Settle(Node& node) {
  for (int round = 0; round < MAX_ROUNDS && (node._layoutStale || node._layoutStaleBelow); ++round) Refresh(node);
}

void Layout::Refresh(Node& node) {
  if (node._layoutStale) Solve(node);
  if (!std::exchange(node._layoutStaleBelow, false)) return;
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (node.Child(i).IsActive()) Refresh(node.Child(i));
  }
}

void Layout::Solve(Node& node) {
  // Widths first, all the way down: a text's height follows from its width.
  for (Axis axis : {Axis::X, Axis::Y}) {
    const Sizing sizing = LayoutElement::RulesOf(node).Along(axis).sizing;
    if ((sizing == Sizing::Auto || sizing == Sizing::Content) && !IsInGroup(node)) {
      LayoutElement::Assign(node, axis, PreferredLength(node, axis));
    }
    if (LayoutGroup* group = LayoutGroup::Of(node)) group->ArrangeAllTheWayDown(axis);
  }
  MarkSolved(node);
}

void Layout::MarkSolved(Node& node) {
  node._layoutStale = false;
  if (!LayoutGroup::Of(node)) return;
  for (Node& child : node.Children()) {
    if (LayoutGroup::Arranges(child)) MarkSolved(child);
  }
}

}  // namespace VL
