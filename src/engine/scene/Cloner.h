#pragma once

#include <deque>
#include <memory>

#include "engine/core/Lifetime.h"

namespace VL {

class Component;
class Node;
class Object;

/// Copies a subtree. The memory of every copy is set aside first, so that a `Ref` can turn to its twin while it is
/// being copied, wherever in a component it is kept.
class Cloner {
 public:
  Cloner() = default;
  Cloner(const Cloner&) = delete;
  ~Cloner();

  /// The copy has no parent, is hidden and is not bound yet.
  std::unique_ptr<Node> Copy(const Node& original);

 private:
  struct Twin {
    Lifetime original;
    Lifetime copy;
    void* memory;
  };

  void Reserve(const Node& original);
  void Reserve(const Object& original, size_t size);
  void* TakeMemory();
  std::unique_ptr<Node> Construct(const Node& original);
  std::unique_ptr<Component> Construct(const Component& original);

  std::deque<Twin> _twins;
  size_t _taken = 0;
};

}  // namespace VL
