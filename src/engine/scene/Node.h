#pragma once

#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"

namespace VL {

/// Whether a search also looks at hidden nodes.
enum class Hidden { Skip, Include };

/// A named box in the scene graph. It owns its children and components; everything else holds a `Ref` to it.
///
/// y points up. The two anchors are fractions of the parent's box. Where they coincide the node has a size of its own;
/// where they differ it stretches with the parent, and `SizeDelta` is what it adds. `Position` runs from the anchors to
/// the pivot, about which the node turns and scales, and which is the origin of its local space. World space is the
/// canvas, from its lower left corner.
class Node final : public Object {
 public:
  ~Node() override;

  /// The `id` in the template.
  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  /// The names from the root down, for messages.
  std::string Path() const;

  // The tree. Later siblings are drawn over earlier ones.

  Node* Parent() const { return _parent; }
  /// A view of `Node&`. Use `CopyOfChildren` in a loop that adds, moves or at once destroys children.
  auto Children() const { return std::views::transform(_children, Follow()); }
  std::vector<Ref<Node>> CopyOfChildren() const;
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Node& Child(int index) const { return *_children.at(index); }
  /// The nearest descendant of that name, hidden or not; "a/b" is the nearest b under the nearest a.
  Ref<Node> Find(std::string_view path) const;
  /// True for the node itself too.
  bool IsUnder(const Node& ancestor) const;

  Node& CreateChild(std::string name = {});
  /// Copies the subtree as it is now to the end of `parent`'s children.
  Node& Clone(Node& parent) const;
  void SetParent(Node& parent, bool keepWorldPosition = false);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  /// Destroys the subtree at the end of the frame; until then it works as before.
  void Destroy();
  /// Destroys the subtree at once. Its memory lasts to the end of the frame, so the caller may be part of it.
  void DestroyNow();
  /// Destroys every child at once.
  void DestroyChildren();
  bool IsDoomed() const { return _doomed; }

  // Showing and hiding.

  bool IsActive() const { return _active; }
  bool IsActiveInHierarchy() const { return _shown; }
  void SetActive(bool active);

  /// Multiplies the opacity of the whole subtree.
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = alpha; }
  /// When false, touches pass through the whole subtree.
  bool BlocksTouches() const { return _blocksTouches; }
  void SetBlocksTouches(bool blocks) { _blocksTouches = blocks; }
  /// When set, the subtree is drawn and hit in this layer instead of its parent's. The root's layer is 0.
  std::optional<int> SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(std::optional<int> order) { _sortingOrder = order; }

  // The box.

  Vec2 Position() const { return _box.position; }
  void SetPosition(Vec2 position);
  void SetX(float x) { SetPosition({x, _box.position.y}); }
  void SetY(float y) { SetPosition({_box.position.x, y}); }
  Vec2 Size() const { return _size; }
  float Width() const { return _size.x; }
  float Height() const { return _size.y; }
  void SetSize(Vec2 size);
  void SetSize(Axis axis, float length);
  void SetWidth(float width) { SetSize(Axis::X, width); }
  void SetHeight(float height) { SetSize(Axis::Y, height); }
  Vec2 SizeDelta() const { return _box.sizeDelta; }
  void SetSizeDelta(Vec2 delta);
  Vec2 AnchorMin() const { return _box.anchorMin; }
  Vec2 AnchorMax() const { return _box.anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetAnchor(Vec2 anchor) { SetAnchors(anchor, anchor); }
  Vec2 Pivot() const { return _box.pivot; }
  void SetPivot(Vec2 pivot);
  /// From the lower left anchor to the lower left corner, and from the upper right anchor to that corner.
  Vec2 OffsetMin() const { return _box.position - _box.sizeDelta * _box.pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + _box.sizeDelta; }
  void SetOffsets(Vec2 min, Vec2 max);
  /// Stretches over the parent.
  void Fill(Insets margin = {});
  Vec2 Scale() const { return _box.scale; }
  void SetScale(Vec2 scale);
  void SetScale(float scale) { SetScale({scale, scale}); }
  /// Degrees, counter-clockwise.
  float Rotation() const { return _box.rotation; }
  void SetRotation(float degrees);

  /// The pivot in the parent's local space.
  Vec2 LocalPosition() const { return AnchorPoint() + _box.position; }
  void SetLocalPosition(Vec2 position) { SetPosition(position - AnchorPoint()); }
  Vec2 WorldPosition() const { return ToWorld({}); }
  void SetWorldPosition(Vec2 position);
  Rect LocalRect() const { return {-_size.x * _box.pivot.x, -_size.y * _box.pivot.y, _size.x, _size.y}; }
  Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }
  /// Kept until the node or an ancestor moves.
  const Affine& WorldTransform() const;
  Vec2 ToWorld(Vec2 local) const { return WorldTransform().Apply(local); }
  Vec2 ToLocal(Vec2 world) const { return WorldTransform().Inverse().Apply(world); }

  /// Asks for a new layout before the frame is drawn; for a component whose preferred size has changed.
  void InvalidateLayout();

  // Components. `T` may be a base class or an interface; a search that finds nothing gives null.

  template <std::derived_from<Component> T, class... Args>
  T& AddComponent(Args&&... args) {
    Component& component = Attach(std::make_unique<T>(std::forward<Args>(args)...), ComponentType::Of<T>());
    Launch(component);
    return static_cast<T&>(component);
  }
  /// A view of `Component&`.
  auto Components() const { return std::views::transform(_components, Follow()); }
  /// The first enabled component in that role.
  Component* Playing(Role role) const;

  template <class T>
  T* GetComponent() const {
    for (const auto& component : _components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  T& GetOrAddComponent() {
    T* existing = GetComponent<T>();
    return existing ? *existing : AddComponent<T>();
  }
  /// Looks at this node, then upward.
  template <class T>
  T* GetComponentInParent(Hidden hidden = Hidden::Include) const {
    T* match = _shown || hidden == Hidden::Include ? GetComponent<T>() : nullptr;
    return match || !_parent ? match : _parent->GetComponentInParent<T>(hidden);
  }
  /// Looks at this node, then downward, depth first.
  template <class T>
  T* GetComponentInChildren(Hidden hidden = Hidden::Skip) const {
    const std::vector<T*> matches = GetComponentsInChildren<T>(hidden);
    return matches.empty() ? nullptr : matches.front();
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(Hidden hidden = Hidden::Skip) const {
    std::vector<T*> matches;
    for (Component* component : ComponentsInSubtree(hidden)) {
      if (T* match = dynamic_cast<T*>(component)) matches.push_back(match);
    }
    return matches;
  }

 private:
  friend class Binder;
  friend class Cloner;
  friend class Component;
  friend class Layout;
  friend class Stage;
  friend class TemplateBuilder;

  struct Follow {
    template <class T>
    T& operator()(const std::unique_ptr<T>& owner) const {
      return *owner;
    }
  };

  struct Box {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position;
    Vec2 sizeDelta;
    Vec2 scale{1, 1};
    float rotation = 0;
  };

  explicit Node(std::string name) : _name(std::move(name)) {}
  /// Copies neither children nor components.
  Node(const Node& other);

  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  Node* FindNearest(std::string_view name, const std::string* writtenIn) const;
  Component& Attach(std::unique_ptr<Component> component, const ComponentType& type);
  void Launch(Component& component);
  /// Binds a subtree that was built hidden, and then lets it show.
  void LaunchSubtree(bool active);
  std::vector<Component*> ComponentsInSubtree(Hidden hidden) const;
  void CollectChildrenFirst(std::vector<Component*>& components) const;
  void RefreshShown();
  void SpreadShown(std::vector<Component*>& affected);
  void EndSubtree();

  Vec2 AnchorPoint() const;
  Vec2 AnchorSpan() const;
  void RefreshSize(bool pivotMoved = false);
  void InvalidateWorld();

  std::string _name;
  /// The template that named this node.
  const std::string* _template = nullptr;
  Node* _parent = nullptr;
  std::vector<std::unique_ptr<Node>> _children;
  std::vector<std::unique_ptr<Component>> _components;

  Box _box;
  Vec2 _size;
  mutable Affine _world;
  float _alpha = 1;
  std::optional<int> _sortingOrder;
  bool _blocksTouches = true;
  bool _active = true;
  bool _shown = false;
  bool _doomed = false;
  bool _dying = false;
  mutable bool _worldStale = true;
  bool _layoutStale = false;
  bool _layoutStaleBelow = false;
};

/// Clones the node of `original` under `parent` and gives the clone's counterpart of it.
template <std::derived_from<Component> T>
Ref<T> Clone(const T& original, Node& parent) {
  return original.GetNode().Clone(parent).template GetComponent<T>();
}

}  // namespace VL
