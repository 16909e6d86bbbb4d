#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace VL {

/// Makes the template `name` as the last child of `parent`.
Node& Instantiate(std::string_view name, Node& parent);

[[noreturn]] void FailForRootComponent(std::string_view name);

/// The same, giving the `T` on the template's root.
template <class T>
Ref<T> Instantiate(std::string_view name, Node& parent) {
  T* component = Instantiate(name, parent).GetComponent<T>();
  if (!component) FailForRootComponent(name);
  return component;
}

}  // namespace VL
