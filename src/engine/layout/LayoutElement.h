#pragma once

#include <limits>

#include "engine/scene/Component.h"

namespace VL {

/// Where a node's length along one axis comes from.
enum class Sizing {
  /// It keeps the length that it is given.
  Fixed,
  /// That of its text, picture or arranged children.
  Content,
  /// Like `Content`, except that groups and empty nodes span a row or column that they lie across. It turns to `Fixed`
  /// when code sets the length.
  Auto,
  /// All the room that its row or column has for it.
  Fill,
};

struct LayoutRules {
  struct Length {
    Sizing sizing = Sizing::Fixed;
    float min = 0;
    float max = std::numeric_limits<float>::max();

    bool operator==(const Length&) const = default;
  };

  Length width;
  Length height;
  /// Its share of the room left along its row or column.
  float grow = 0;
  /// The parent's group passes it over.
  bool ignored = false;

  Length& Along(Axis axis) { return axis == Axis::X ? width : height; }
  const Length& Along(Axis axis) const { return axis == Axis::X ? width : height; }
  bool operator==(const LayoutRules&) const = default;
};

/// Makes a node fit its content, and tells its parent's group how to treat it. A template gives one to each node whose
/// size it does not fix; a node without one is `Fixed`. Disable it to freeze the node's size.
class LayoutElement : public Component {
 public:
  LayoutElement() { TakeRole(Role::LayoutFitter); }

  /// The rules in force for any node.
  static const LayoutRules& RulesOf(const Node& node);
  /// Sets a length on the layout's behalf.
  static void Assign(Node& node, Axis axis, float length);

  void SetRules(const LayoutRules& rules);
  void SetSizing(Axis axis, Sizing sizing);
  void SetLimits(Axis axis, float min, float max = std::numeric_limits<float>::max());
  void SetIgnored(bool ignored);

 private:
  void OnResized() override;

  LayoutRules _rules;
  Vec2 _assigned;
};

}  // namespace VL
