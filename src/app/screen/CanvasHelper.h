#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace VL {

/// A canvas, whose one child "SafeArea" keeps clear of the device's notches and bars.
class CanvasHelper : public Component {
 public:
  /// Makes a canvas that fills `parent`, and gives its safe area.
  static Node& CreateCanvas(Node& parent, std::string name, int sortingOrder);

  void Update() override;

 private:
  Insets _fitted;
};

}  // namespace VL
