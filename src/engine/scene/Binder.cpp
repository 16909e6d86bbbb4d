/*
 * Looks up nodes by id for a component and words the errors when one is missing. Get and the
 * binding operators rest on Find, and numbered ids go through Series first.
 */
#include "engine/scene/Binder.h"

#include <fmt/format.h>

#include <boost/core/demangle.hpp>
#include <stdexcept>

namespace VL {

Node* Binder::Find(std::string_view id) const {
  Node& node = _component.GetNode();
  if (id == ".") return &node;

  const size_t slash = id.find('/');
  const std::string_view name = id.substr(0, slash);
  Node* first = node.FindNearest(name, _component._template);
  // Only when the component's own template has no such id are others considered.
  if (!first) first = node.FindNearest(name, nullptr);
  // The first part is found by nearness, the rest of the path below that node.
  return first && slash != std::string_view::npos ? first->Find(id.substr(slash + 1)).Get() : first;
}

std::vector<std::string> Binder::Series(std::string_view prefix, size_t atLeast) const {
  const auto numbered = [prefix](int number) { return fmt::format("{}{}", prefix, number); };
  std::vector<std::string> ids;
  // Counting ends at the first gap: star1, star2 and star4 give two ids. If three are needed, the
  // error names star3.
  int number = Find(numbered(0)) ? 0 : 1;
  for (; Find(numbered(number)); ++number) ids.push_back(numbered(number));
  if (ids.size() < atLeast) FailForId(numbered(number));
  return ids;
}

std::string Binder::Where() const {
  const std::string component = boost::core::demangle(typeid(_component).name());
  if (_component._template) return fmt::format("{} in template {}", component, *_component._template);
  return fmt::format("{} on {}", component, _component.GetNode().Path());
}

void Binder::FailForId(std::string_view id) const {
  throw std::runtime_error(fmt::format("{} finds no id \"{}\"", Where(), id));
}

void Binder::FailForComponent(std::string_view id, const std::type_info& type) const {
  throw std::runtime_error(fmt::format("{} finds no {} on \"{}\"", Where(), boost::core::demangle(type.name()), id));
}

}  // namespace VL
