#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "tools/drive/Words.h"

namespace VL {
class Node;
}

namespace VL::Drive {

/// Something on the screen, as a journey names it: `#screen`, `@x,y`, or a path of `#id`, `"text"`, `~"part"`, `*` and
/// `..` joined by `/`, each of which may be followed by `[n]`.
class Target {
 public:
  /// Where to touch the target, or why that cannot be done now.
  struct Aim {
    std::optional<Vec2> point;
    Node* node = nullptr;
    std::string obstacle;
  };

  explicit Target(std::string_view word);

  const std::string& Name() const { return _name; }
  /// The active nodes that match, in tree order, on the screen or not.
  std::vector<Node*> Find() const;
  std::vector<Node*> FindVisible() const;
  /// At the first match that a touch would reach and, if `mustBeEnabled`, that is not a disabled control.
  Aim Reach(bool mustBeEnabled) const;
  /// At the middle of the first visible match, whatever lies over it.
  Aim Middle() const;

 private:
  struct Segment {
    enum class Kind { Id, Text, PartOfText, Child, Parent };

    static Segment Parse(std::string_view word);
    bool Matches(const Node& node) const;
    void Collect(Node& node, std::vector<Node*>& matches) const;
    std::vector<Node*> Follow(const std::vector<Node*>& from) const;

    Kind kind = Kind::Id;
    std::string value;
    /// From 1, in reading order; 0 for all.
    size_t index = 0;
  };

  std::string _name;
  std::optional<Vec2> _point;
  std::vector<Segment> _path;
};

inline Target ReadTarget(Words& words) { return Target(words.Raw("a target")); }

}  // namespace VL::Drive
