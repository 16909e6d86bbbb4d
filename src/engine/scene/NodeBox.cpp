/*
 * Turns anchors, pivot and size delta into a size and a world transform. Sizes are refreshed at
 * once, downward through the children, while world transforms are only marked stale and recomputed
 * when asked for. Layout is likewise only marked here.
 */
#include <utility>

#include "engine/scene/Node.h"

namespace VL {

void Node::SetPosition(Vec2 position) {
  if (std::exchange(_box.position, position) != position) InvalidateWorld();
}

// In a parent 400 wide, a node anchored from 0 to 1 spans 400, so a width of 300 is stored as a
// delta of -100. With coinciding anchors the delta is 300.
void Node::SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }

void Node::SetSize(Axis axis, float length) {
  Vec2 delta = _box.sizeDelta;
  delta[axis] = length - AnchorSpan()[axis];
  SetSizeDelta(delta);
}

void Node::SetSizeDelta(Vec2 delta) {
  _box.sizeDelta = delta;
  RefreshSize();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  if (_box.anchorMin == min && _box.anchorMax == max) return;
  _box.anchorMin = min;
  _box.anchorMax = max;
  // Moving both anchors together leaves the size alone, and then `RefreshSize` would not mark the
  // transform.
  InvalidateWorld();
  RefreshSize();
}

void Node::SetPivot(Vec2 pivot) {
  // The size is the same, but the local origin has moved within the box, so the refresh is forced.
  if (std::exchange(_box.pivot, pivot) != pivot) RefreshSize(true);
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
  // The inverse of `OffsetMin` and `OffsetMax`: offsets 10 and -30 with pivot 0.5 give position
  // -10 and delta -40.
  SetPosition(min + (max - min) * _box.pivot);
  SetSizeDelta(max - min);
}

void Node::Fill(Insets margin) {
  SetAnchors({0, 0}, {1, 1});
  SetOffsets({margin.left, margin.bottom}, {-margin.right, -margin.top});
}

void Node::SetScale(Vec2 scale) {
  if (std::exchange(_box.scale, scale) != scale) InvalidateWorld();
}

void Node::SetRotation(float degrees) {
  if (std::exchange(_box.rotation, degrees) != degrees) InvalidateWorld();
}

void Node::SetWorldPosition(Vec2 position) { SetLocalPosition(_parent ? _parent->ToLocal(position) : position); }

const Affine& Node::WorldTransform() const {
  if (std::exchange(_worldStale, false)) {
    const Affine local = Affine::Compose(LocalPosition(), _box.rotation, _box.scale);
    // Asking the parent freshens every ancestor too. So a fresh node never has a stale ancestor,
    // which `InvalidateWorld` relies on to stop early.
    _world = _parent ? _parent->WorldTransform() * local : local;
  }
  return _world;
}

void Node::InvalidateLayout() {
  // A group's own size can follow from its children's, so the change climbs for as long as there are groups.
  Node* node = this;
  node->_layoutStale = true;
  while (node->_parent && node->_parent->Playing(Role::LayoutGroup)) {
    node = node->_parent;
    node->_layoutStale = true;
  }
  // Starts at the direct parent again, so groups marked above get both flags and plain ancestors
  // only this one.
  for (Node* ancestor = _parent; ancestor; ancestor = ancestor->_parent) ancestor->_layoutStaleBelow = true;
}

Vec2 Node::AnchorPoint() const {
  if (!_parent) return {};
  const Vec2 anchor = _box.anchorMin + (_box.anchorMax - _box.anchorMin) * _box.pivot;
  // Measured from the parent's pivot: anchors at 1 in a parent 400 wide with pivot 0.5 give 200.
  return (anchor - _parent->_box.pivot) * _parent->_size;
}

Vec2 Node::AnchorSpan() const { return _parent ? (_box.anchorMax - _box.anchorMin) * _parent->_size : Vec2(); }

void Node::RefreshSize(bool pivotMoved) {
  const Vec2 size = AnchorSpan() + _box.sizeDelta;
  if (std::exchange(_size, size) == size && !pivotMoved) return;
  InvalidateWorld();
  InvalidateLayout();
  // By index, since a hook may add to either list.
  for (size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshSize();
  for (size_t i = 0; i < _components.size(); ++i) {
    if (_components[i]->_bound) _components[i]->OnResized();
  }
}

void Node::InvalidateWorld() {
  // Below a stale node all are stale already.
  if (std::exchange(_worldStale, true)) return;
  for (Node& child : Children()) child.InvalidateWorld();
}

}  // namespace VL
