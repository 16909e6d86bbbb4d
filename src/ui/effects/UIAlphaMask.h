#pragma once

#include <string>

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

namespace VL {

class Image;

/// Shows the image on its node through the alpha of a second picture.
/// Attributes: maskImage (an asset path), maskScale, maskPosition (as a share of the image's size).
class UIAlphaMask : public Component {
 public:
  /// Applies the mask again, as after the image has been given another sprite.
  void Refresh();

 private:
  void Configure(Attributes& attributes) override;
  void Bind(Binder& children) override;
  void Awake() override;
  void OnEnable() override { Refresh(); }
  void OnDisable() override;

  Ref<Image> _mainTex;
  SpritePtr _maskImage;
  std::string _maskImagePath;
  Vec2 _maskScale{1, 1};
  Vec2 _setPosition;
};

}  // namespace VL
