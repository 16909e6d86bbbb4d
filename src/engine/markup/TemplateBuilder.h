#pragma once

#include "engine/markup/Blueprint.h"

namespace VL {

class Node;

/// Makes the nodes and components of a blueprint.
class TemplateBuilder {
 public:
  explicit TemplateBuilder(const Theme& theme) : _theme(theme) {}

  /// Leaves nothing behind when it throws.
  Node& Build(const Blueprint& blueprint, Node& parent) const;

 private:
  /// Tells whether the node asks to be active.
  bool Shape(Node& node, const Blueprint& blueprint) const;
  static void AddComponents(Node& node, const Blueprint& blueprint, Attributes& attributes);

  const Theme& _theme;
};

}  // namespace VL
