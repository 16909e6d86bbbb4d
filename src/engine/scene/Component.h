#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace VL {

class Attributes;
class Binder;
class Node;
struct ComponentType;

/// What the engine's walks over the tree look for, without a cast on every component.
enum class Role : uint8_t { Graphic = 1, Mask = 2, PointerTarget = 4, LayoutGroup = 8, LayoutFitter = 16 };

/// Behaviour attached to a node. The engine calls the hooks in the order in which they are listed here, and calls
/// those of children before those of their parent. Tasks stop when the node is hidden.
///
/// A clone is made with the copy constructor: `Ref`s into the cloned subtree turn to the clones, while listeners and
/// callbacks into it are dropped for `Bind` to set again. A class whose members cannot be copied is made afresh
/// instead; if the compiler cannot tell (a vector of `unique_ptr`), say `static constexpr bool CLONEABLE = false;`.
class Component : public Object {
 public:
  static constexpr bool CLONEABLE = true;

  Component() = default;
  Component(const Component& other);

  /// Reads the attributes of the template element. The node's children do not exist yet.
  virtual void Configure(Attributes&) {}
  /// Finds children and adds listeners, even while hidden. Runs again on a clone, so it creates and resets nothing.
  virtual void Bind(Binder&) {}
  /// The node is shown for the first time.
  virtual void Awake() {}
  /// The component has become both enabled and shown.
  virtual void OnEnable() {}
  /// Before the first `Update`.
  virtual void Start() {}
  virtual void Update() {}
  /// After the frame's tasks, tweens and rigs.
  virtual void LateUpdate() {}
  /// The node's size or pivot has changed.
  virtual void OnResized() {}
  virtual void OnDisable() {}
  /// Only after `Awake`. References into the dying subtree still hold.
  virtual void OnDestroy() {}

  Node& GetNode() const { return *_node; }
  bool Plays(Role role) const { return _roles & static_cast<uint8_t>(role); }

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// Enabled, on a node that is shown.
  bool IsActiveAndEnabled() const { return _live; }

  // Short for the same calls on the node.
  void SetActive(bool active);
  bool IsActive() const;
  bool IsActiveInHierarchy() const;
  void DestroyNode();

  /// Takes this component off its node, at once.
  void Remove();

 protected:
  /// For constructors.
  void TakeRole(Role role) { _roles |= static_cast<uint8_t>(role); }
  bool CanRunTasks() const override { return IsActiveInHierarchy(); }

 private:
  friend class Binder;
  friend class Cloner;
  friend class Node;
  friend class Stage;
  friend class TemplateBuilder;

  void RunBind();
  /// Calls the hooks that the present state of the node and of this component asks for.
  void Refresh();
  void RunOnDestroy();

  Node* _node = nullptr;
  const ComponentType* _type = nullptr;
  const std::string* _template = nullptr;
  uint8_t _roles = 0;
  bool _enabled = true;
  bool _bound = false;
  bool _awake = false;
  bool _live = false;
  bool _started = false;
  bool _scheduled = false;
  bool _dying = false;
};

}  // namespace VL
