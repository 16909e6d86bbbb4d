/*
 * Walks the active nodes, parents before children, and records what each inherits. Visit takes its
 * entry by value, so a node's changes reach its descendants but not its siblings. Each clip holds
 * the index of the next mask outwards, a chain that IsUnclippedAt follows.
 */
#include "engine/draw/PaintOrder.h"

#include <algorithm>
#include <utility>

#include "engine/draw/Mask.h"
#include "engine/scene/Node.h"

namespace VL {

void PaintOrder::Collect(Node& root) {
  _entries.clear();
  _clips.clear();
  if (root.IsActive()) Visit(root, {});
  if (std::ranges::is_sorted(_entries, {}, &Entry::layer)) return;
  // This sort is not stable, so the sequence number keeps the tree's order within a layer.
  std::ranges::sort(_entries, {}, [](const Entry& entry) { return std::pair(entry.layer, entry.sequence); });
}

bool PaintOrder::IsUnclippedAt(const Entry& entry, Vec2 point) const {
  for (int clip = entry.clip; clip != UNCLIPPED; clip = _clips[clip].outer) {
    const Node& frame = _clips[clip].mask->GetNode();
    if (frame.WorldTransform().Determinant() == 0 || !frame.LocalRect().Contains(frame.ToLocal(point))) return false;
  }
  return true;
}

void PaintOrder::Visit(Node& node, Entry inherited) {
  inherited.node = &node;
  inherited.alpha *= node.Alpha();
  inherited.layer = node.SortingOrder().value_or(inherited.layer);
  inherited.sequence = static_cast<int>(_entries.size());
  inherited.blocksTouches &= node.BlocksTouches();
  _entries.push_back(inherited);

  if (const Component* mask = node.Playing(Role::Mask)) {
    // The node's own entry is already stored, so its mask cuts its descendants but not its own
    // graphics.
    _clips.push_back({static_cast<const Mask*>(mask), inherited.clip});
    inherited.clip = static_cast<int>(_clips.size()) - 1;
  }
  for (Node& child : node.Children()) {
    if (child.IsActive()) Visit(child, inherited);
  }
}

}  // namespace VL
