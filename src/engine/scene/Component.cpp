/*
 * Drives a component through its hooks by comparing its flags with the state of its node.
 * Enabling, showing and dying each change a flag first and then leave it to `Refresh` to work out
 * which hooks are due. Until `RunBind` has set `_bound`, `Refresh` does nothing.
 */
#include "engine/scene/Component.h"

#include <algorithm>

#include "engine/core/Guarded.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/scene/Stage.h"

namespace VL {

Component::Component(const Component& other)
    : Object(other), _template(other._template), _roles(other._roles), _enabled(other._enabled) {}

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  if (!_node) return;
  _node->InvalidateLayout();
  Refresh();
}

void Component::SetActive(bool active) { _node->SetActive(active); }

bool Component::IsActive() const { return _node->IsActive(); }

bool Component::IsActiveInHierarchy() const { return _node && _node->IsActiveInHierarchy(); }

void Component::DestroyNode() { _node->Destroy(); }

void Component::Remove() {
  if (_dying) return;
  RunOnDestroy();
  EndLife();
  auto& siblings = _node->_components;
  const auto owner = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
  // The stage keeps the object in memory until its cleanup, so `_node` can still be read below.
  Stage::Inst().Bury(std::move(*owner));
  siblings.erase(owner);
  _node->InvalidateLayout();
}

void Component::RunBind() {
  if (_dying || std::exchange(_bound, true)) return;
  Binder children(*this);
  Bind(children);
}

void Component::Refresh() {
  if (!_bound) return;
  if (_node->_shown && !_dying && !std::exchange(_awake, true)) Guarded([this] { Awake(); });

  // Worked out after `Awake`, which may itself have hidden the node or disabled the component.
  const bool live = _node->_shown && _enabled && !_dying;
  if (std::exchange(_live, live) == live) return;
  if (live) Stage::Inst().Schedule(*this);
  Guarded([&] { live ? OnEnable() : OnDisable(); });
}

void Component::RunOnDestroy() {
  // With `_dying` set first, `Refresh` finds the component no longer live, so `OnDisable` comes
  // before `OnDestroy`.
  if (std::exchange(_dying, true)) return;
  Refresh();
  if (_awake) Guarded([this] { OnDestroy(); });
}

}  // namespace VL
