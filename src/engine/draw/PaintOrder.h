#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace VL {

class Mask;
class Node;

/// The shown nodes from back to front, with what each inherits from those above it. Drawing and hit testing both go by
/// this, so that what is seen on top is what is touched.
class PaintOrder {
 public:
  static constexpr int UNCLIPPED = -1;

  struct Entry {
    Node* node = nullptr;
    float alpha = 1;
    int layer = 0;
    int sequence = 0;
    int clip = UNCLIPPED;  // an index into `Clips()`: the nearest mask above the node
    bool blocksTouches = true;
  };

  struct Clip {
    const Mask* mask;
    int outer;
  };

  /// The entries hold until the tree changes. Collecting again reuses the memory.
  void Collect(Node& root);
  const std::vector<Entry>& Entries() const { return _entries; }
  const std::vector<Clip>& Clips() const { return _clips; }

  /// Whether `point`, on the canvas, lies in the boxes of all the masks above the entry's node.
  bool IsUnclippedAt(const Entry& entry, Vec2 point) const;

 private:
  void Visit(Node& node, Entry inherited);

  std::vector<Entry> _entries;
  std::vector<Clip> _clips;
};

}  // namespace VL
