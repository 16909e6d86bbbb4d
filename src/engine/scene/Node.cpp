/*
 * Keeps the tree of nodes: ownership, search, moving, cloning, showing and destruction. `_active`
 * is a node's own wish, while `_shown` also needs every ancestor to be active and is spread
 * downward by `RefreshShown`. Changes to the tree settle the flags first and call component hooks
 * afterwards, since a hook may change the tree again. Removed objects go to the stage, which keeps
 * their memory until cleanup, so the raw pointers collected here outlast a hook that destroys
 * their targets.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/scene/Cloner.h"
#include "engine/scene/Stage.h"

namespace VL {

// Parent, shown and dying flags keep their defaults, so a copy starts hidden and detached whatever
// the original's state.
Node::Node(const Node& other)
    : Object(other),
      _name(other._name),
      _template(other._template),
      _box(other._box),
      _size(other._size),
      _alpha(other._alpha),
      _sortingOrder(other._sortingOrder),
      _blocksTouches(other._blocksTouches),
      _active(other._active) {}

Node::~Node() = default;

// The root's own name is left out unless the root itself is asked: a node "menu" in a scene "main"
// gives "main/menu".
std::string Node::Path() const { return _parent && _parent->_parent ? _parent->Path() + "/" + _name : _name; }

std::vector<Ref<Node>> Node::CopyOfChildren() const {
  std::vector<Ref<Node>> children;
  for (Node& child : Children()) children.emplace_back(child);
  return children;
}

Ref<Node> Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  Node* first = FindNearest(path.substr(0, slash), nullptr);
  if (!first || slash == std::string_view::npos) return first;
  // There is no way back from here: if the nearest "a" has no "b" below it, "a/b" gives null even
  // when a farther "a" has one.
  return first->Find(path.substr(slash + 1));
}

// Searches breadth first, so a shallower match wins and sibling order decides within a level. The
// node's own name is not tested. `writtenIn` is compared by address, so it must be the very string
// that the nodes point to, not an equal one.
Node* Node::FindNearest(std::string_view name, const std::string* writtenIn) const {
  std::vector<const Node*> queue{this};
  for (size_t next = 0; next < queue.size(); ++next) {
    for (Node& child : queue[next]->Children()) {
      if (child._name == name && (!writtenIn || child._template == writtenIn)) return &child;
      queue.push_back(&child);
    }
  }
  return nullptr;
}

bool Node::IsUnder(const Node& ancestor) const { return this == &ancestor || (_parent && _parent->IsUnder(ancestor)); }

Node& Node::CreateChild(std::string name) {
  Node& child = Adopt(std::unique_ptr<Node>(new Node(std::move(name))));
  // Set directly, since a new node has no components whose hooks would have to run.
  child._shown = _shown;
  return child;
}

Node& Node::Clone(Node& parent) const {
  // The cloner is gone at the end of this statement, so its links to the twins are cleared before
  // any hook of the clone runs.
  std::unique_ptr<Node> copy = Cloner().Copy(*this);
  Node& clone = parent.Adopt(std::move(copy));
  clone.LaunchSubtree(_active);
  return clone;
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  if (IsDestroyed()) ThrowDeadReference(true);
  Node& adopted = *_children.emplace_back(std::move(child));
  adopted._parent = this;
  adopted.InvalidateWorld();
  adopted.RefreshSize();
  // Needed even when the size stays the same, in which case `RefreshSize` returns without asking
  // for a layout.
  adopted.InvalidateLayout();
  return adopted;
}

std::unique_ptr<Node> Node::Detach() {
  const auto place = _parent->_children.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  _parent->_children.erase(place);
  std::exchange(_parent, nullptr)->InvalidateLayout();
  return self;
}

void Node::SetParent(Node& parent, bool keepWorldPosition) {
  if (&parent == _parent || _dying) return;
  if (parent.IsDestroyed()) ThrowDeadReference(true);
  // Checked before `Detach`, so that a refused move leaves the tree as it was.
  if (parent.IsUnder(*this)) throw std::logic_error("cannot move " + Path() + " under itself");

  // A copy, because the reference returned is to a cache that is recomputed after the move.
  const Affine world = WorldTransform();
  const Vec2 size = _size;
  parent.Adopt(Detach());
  if (keepWorldPosition) {
    const Affine local = parent.WorldTransform().Inverse() * world;
    // The length of the transformed x axis is the scale, with the sign of the old one so that a
    // mirrored node stays mirrored. With a = 0, b = 2, determinant 6 and a positive old scale,
    // this gives x scale 2, rotation 90 degrees and y scale 3. At zero the angle cannot be
    // recovered, so rotation and scale stay as they are.
    const float scaleX = std::copysign(std::hypot(local.a, local.b), _box.scale.x);
    if (scaleX != 0) {
      SetRotation(std::atan2(local.b / scaleX, local.a / scaleX) / RADIANS_PER_DEGREE);
      SetScale({scaleX, local.Determinant() / scaleX});
    }
    SetSize(size);
    SetLocalPosition({local.tx, local.ty});
  }
  RefreshShown();
}

int Node::SiblingIndex() const {
  if (!_parent) return 0;
  const auto& siblings = _parent->_children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!_parent) return;
  const auto from = _parent->_children.begin() + SiblingIndex();
  const auto to = _parent->_children.begin() + std::clamp(index, 0, _parent->ChildCount() - 1);
  if (from == to) return;
  // `index` is the final place. In A B C D, moving A to 2 gives B C A D, and moving D to 1 gives A
  // D B C.
  from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
  _parent->InvalidateLayout();
}

void Node::SetAsLastSibling() {
  if (_parent) SetSiblingIndex(_parent->ChildCount() - 1);
}

void Node::Destroy() {
  if (!IsDestroyed() && !std::exchange(_doomed, true)) Stage::Inst().DestroyAtEndOfFrame(*this);
}

void Node::DestroyNow() {
  if (!_parent || std::exchange(_dying, true)) return;
  _doomed = true;
  // Every hook runs before `EndSubtree` ends the first lifetime, so that components can still
  // reach each other in `OnDestroy`.
  for (Component* component : ComponentsInSubtree(Hidden::Include)) component->RunOnDestroy();
  EndSubtree();
  Stage::Inst().Bury(Detach());
}

void Node::DestroyChildren() {
  for (const Ref<Node>& child : CopyOfChildren()) {
    // The hooks of an earlier child may already have destroyed this one.
    if (child) child->DestroyNow();
  }
}

// Only sets flags and ends lifetimes. Hooks that should run must have run before, as in
// `DestroyNow`.
void Node::EndSubtree() {
  _dying = true;
  _shown = false;
  for (Component& component : Components()) {
    component._dying = true;
    component._live = false;
    component.EndLife();
  }
  for (Node& child : Children()) child.EndSubtree();
  EndLife();
}

void Node::SetActive(bool active) {
  if (std::exchange(_active, active) == active) return;
  InvalidateLayout();
  RefreshShown();
}

void Node::RefreshShown() {
  // Every flag is right before the first hook runs, and a hook may change the tree as it likes.
  std::vector<Component*> affected;
  SpreadShown(affected);
  for (Component* component : affected) {
    // Asked anew for each component, because an earlier hook may have shown or hidden its node
    // again.
    if (!component->IsActiveInHierarchy()) component->StopAllTasks();
    component->Refresh();
  }
}

void Node::SpreadShown(std::vector<Component*>& affected) {
  const bool shown = _active && !IsDestroyed() && (!_parent || _parent->_shown);
  // If this flag does not change, nothing below can change either, so the walk stops. Hiding a
  // node under a hidden parent thus calls no hooks.
  if (std::exchange(_shown, shown) == shown) return;
  for (Node& child : Children()) child.SpreadShown(affected);
  for (Component& component : Components()) affected.push_back(&component);
}

Component* Node::Playing(Role role) const {
  for (const auto& component : _components) {
    if (component->Plays(role) && component->IsEnabled()) return component.get();
  }
  return nullptr;
}

// Calls no hooks, so that a whole subtree can be assembled before `LaunchSubtree` binds it.
Component& Node::Attach(std::unique_ptr<Component> component, const ComponentType& type) {
  if (IsDestroyed()) ThrowDeadReference(true);
  component->_node = this;
  component->_type = &type;
  Component& attached = *_components.emplace_back(std::move(component));
  InvalidateLayout();
  return attached;
}

void Node::Launch(Component& component) {
  component.RunBind();
  component.Refresh();
}

void Node::LaunchSubtree(bool active) {
  std::vector<Component*> components;
  CollectChildrenFirst(components);
  _active = active;
  try {
    // All are bound before the subtree is shown. If one `Bind` throws, the whole subtree is
    // destroyed and the caller gets the exception.
    for (Component* component : components) component->RunBind();
  } catch (...) {
    DestroyNow();
    throw;
  }
  InvalidateLayout();
  RefreshShown();
  // A `Bind` that showed a node did so before that node's ancestors were bound.
  for (Component* component : components) component->Refresh();
}

std::vector<Component*> Node::ComponentsInSubtree(Hidden hidden) const {
  std::vector<Component*> components;
  std::vector<const Node*> pending{this};
  while (!pending.empty()) {
    const Node& node = *pending.back();
    pending.pop_back();
    for (Component& component : node.Components()) components.push_back(&component);
    // Pushed in reverse so that the first child is popped first. With `Hidden::Skip` an inactive
    // child is left out with all below it, but the starting node is not tested.
    for (auto child = node._children.rbegin(); child != node._children.rend(); ++child) {
      if ((*child)->_active || hidden == Hidden::Include) pending.push_back(child->get());
    }
  }
  return components;
}

void Node::CollectChildrenFirst(std::vector<Component*>& components) const {
  for (const Node& child : Children()) child.CollectChildrenFirst(components);
  for (Component& component : Components()) components.push_back(&component);
}

}  // namespace VL
