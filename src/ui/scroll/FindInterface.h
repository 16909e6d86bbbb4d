#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace VL::FindInterface {

/// Calls `action` with every `T` on the ancestors of `self`, nearest first.
template <class T, class F>
void DoParentEventSystemHandler(const Node& self, F action) {
  std::vector<Ref<Component>> above;
  for (const Node* node = self.Parent(); node; node = node->Parent()) {
    for (Component& component : node->Components()) above.emplace_back(component);
  }
  for (const Ref<Component>& component : above) {
    if (auto* handler = dynamic_cast<T*>(component.Get()); handler && component->IsEnabled()) action(*handler);
  }
}

}  // namespace VL::FindInterface
