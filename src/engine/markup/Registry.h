#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/ComponentType.h"

namespace VL {

/// The names by which templates ask for components. Each class enters itself from its own .cpp file:
///
///     const RegisterComponent<PopupRename> REGISTRATION("PopupRename");   // component="PopupRename"
///     const RegisterElement<Image> ELEMENT("image");                      // <image .../>
namespace Registry {

using Types = std::vector<const ComponentType*>;

void AddComponent(std::string_view name, const ComponentType& type);
void AddElement(std::string_view tag, Types types);
const ComponentType* FindComponent(std::string_view name);
const Types* FindElement(std::string_view tag);

}  // namespace Registry

template <std::default_initializable T>
struct RegisterComponent {
  explicit RegisterComponent(std::string_view name) { Registry::AddComponent(name, ComponentType::Of<T>()); }
};

/// An element is a node with these components. One that needs children of its own is a template named after the tag.
template <std::default_initializable... Ts>
struct RegisterElement {
  explicit RegisterElement(std::string_view tag) { Registry::AddElement(tag, {&ComponentType::Of<Ts>()...}); }
};

}  // namespace VL
