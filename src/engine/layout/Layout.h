#pragma once

#include "engine/core/Engine.h"

namespace VL {

class Node;

/// Once a frame, fits and arranges the shown nodes whose layout has gone stale, and no others.
class Layout : public Service {
 public:
  static Layout& Inst() { return Engine::Inst().Use<Layout>(); }

  explicit Layout(Engine& engine);

  /// Brings `node`, its subtree and the groups around it up to date at once, for code that needs their sizes now.
  static void Rebuild(Node& node);
  /// The same for the subtree alone; the groups around it follow at the end of the frame.
  static void Settle(Node& node);

  /// The length that a node would like, by its rules and its content.
  static float PreferredLength(const Node& node, Axis axis);
  /// Whether it is a text, a picture or the like, as opposed to a group or an empty node.
  static bool IsLeaf(const Node& node);

 private:
  static void Refresh(Node& node);
  static void Solve(Node& node);
  static void MarkSolved(Node& node);
};

}  // namespace VL
