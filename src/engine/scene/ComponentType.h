#pragma once

#include <concepts>
#include <cstddef>
#include <new>

#include "engine/scene/Component.h"

namespace VL {

/// How to make and copy a class of component, and whether it needs calling every frame.
struct ComponentType {
  size_t size = 0;
  /// Null without a default constructor.
  Component* (*create)() = nullptr;
  /// Null if the class cannot be copied.
  Component* (*copyInto)(void* memory, const Component& original) = nullptr;
  bool updates = false;

  template <std::derived_from<Component> T>
  static const ComponentType& Of() {
    static constexpr ComponentType TYPE = Describe<T>();
    return TYPE;
  }

 private:
  template <class T>
  static constexpr ComponentType Describe() {
    ComponentType type{.size = sizeof(T)};
    if constexpr (std::is_default_constructible_v<T>) type.create = []() -> Component* { return new T(); };
    if constexpr (T::CLONEABLE && std::is_copy_constructible_v<T>) {
      type.copyInto = [](void* memory, const Component& original) -> Component* {
        return new (memory) T(static_cast<const T&>(original));
      };
    }
    // A hook that nobody overrides is still a member of Component.
    type.updates = !requires {
      { &T::Update } -> std::same_as<void (Component::*)()>;
      { &T::LateUpdate } -> std::same_as<void (Component::*)()>;
    };
    return type;
  }
};

}  // namespace VL
