#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace VL {

/// A canvas, whose one child "SafeArea" keeps clear of the device's notches and bars.
class CanvasHelper : public Component {
 public:
  /// Makes a canvas that fills `parent`, and gives its safe area.
  static Node& CreateCanvas(Node& parent, std::string name, int sortingOrder);
  /// The screen, popup or overlay of that name directly on a canvas, unless it is about to be destroyed.
  static Node* FindOn(const Node& safeArea, std::string_view name);

  void Update() override;

 private:
  Insets _fitted;
};

}  // namespace VL
