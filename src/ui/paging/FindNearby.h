#pragma once

#include <stdexcept>
#include <string>

#include "engine/scene/Node.h"

namespace VL {

/// The `T` on the nearest node called `id`, under `from` or beside it: a pager's dots and arrows are no children of it.
/// Empty for an empty id; throws for one that names nothing.
template <class T>
Ref<T> FindNearby(const Node& from, const std::string& id) {
  if (id.empty()) return nullptr;
  for (const Node* around = &from; around; around = around->Parent()) {
    const Ref<Node> found = around->Find(id);
    if (T* component = found ? found->GetComponent<T>() : nullptr) return component;
  }
  throw std::runtime_error(from.Path() + ": nothing suitable near it has the id " + id);
}

}  // namespace VL
