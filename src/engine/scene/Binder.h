#pragma once

#include <array>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/Node.h"

namespace VL {

/// Gives a component the nodes and components under it, by id.
///
///     children(_title, "title")(_price, "cost/amount")(_stars, "star").Optional(_badge, "badge");
///
/// Ids written in the component's own template come first, then those of included templates, nearest first. "." is the
/// component's own node. A missing id or component throws, naming the template and the id.
class Binder {
 public:
  explicit Binder(Component& component) : _component(component) {}

  /// `T` is `Node` or a component on the node.
  template <class T>
  Binder& operator()(Ref<T>& target, std::string_view id) {
    target = Get<T>(id);
    return *this;
  }
  /// Takes `prefix`0 (if there is one), `prefix`1, `prefix`2 and so on for as long as they exist; at least one must.
  template <class T>
  Binder& operator()(std::vector<Ref<T>>& targets, std::string_view prefix) {
    targets.clear();
    for (const std::string& id : Series(prefix, 1)) targets.emplace_back(Get<T>(id));
    return *this;
  }
  template <class T, size_t N>
  Binder& operator()(std::array<Ref<T>, N>& targets, std::string_view prefix) {
    const std::vector<std::string> ids = Series(prefix, N);
    for (size_t i = 0; i < N; ++i) targets[i] = Get<T>(ids[i]);
    return *this;
  }
  /// Leaves `target` empty if there is no such id.
  template <class T>
  Binder& Optional(Ref<T>& target, std::string_view id) {
    target = Find(id) ? &Get<T>(id) : nullptr;
    return *this;
  }

  /// For a child that is needed only here: `children.Get<Button>("close").OnClick(this, &Shop::Close);`
  template <class T = Node>
  T& Get(std::string_view id) const {
    Node* node = Find(id);
    if (!node) FailForId(id);
    if constexpr (std::same_as<T, Node>) {
      return *node;
    } else {
      T* component = node->GetComponent<T>();
      if (!component) FailForComponent(id, typeid(T));
      return *component;
    }
  }
  Node* Find(std::string_view id) const;

 private:
  std::vector<std::string> Series(std::string_view prefix, size_t atLeast) const;
  std::string Where() const;
  [[noreturn]] void FailForId(std::string_view id) const;
  [[noreturn]] void FailForComponent(std::string_view id, const std::type_info& type) const;

  Component& _component;
};

}  // namespace VL
