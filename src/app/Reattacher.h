#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace VL {

/// A component whose template lists images that get their pictures late, from the asset packages:
/// `assetImage="face frame" assetFile="Textures/face.png Textures/frame.png"`. A built-in picture needs none of this.
class Reattacher : public Component {
 public:
  void Configure(Attributes& attributes) override;
  /// Gives each listed image that has no picture yet its picture.
  virtual void Reattach();

 private:
  std::vector<std::string> _assetImage;
  std::vector<std::string> _assetFile;
};

}  // namespace VL
