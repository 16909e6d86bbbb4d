#pragma once

#include "engine/scene/Component.h"

namespace VL {

class Image;

/// Lights up the edge of the image on its node. Attributes: defCol, maxCol.
class BlurEdge : public Component {
 public:
  /// From 0 to 1. The glow takes `maxCol` only at full strength.
  void SetPower(float value);

  Color defCol = Color::WHITE.WithAlpha(0);
  Color maxCol{0.2f, 0.5f, 1, 1};

 private:
  void Configure(Attributes& attributes) override;
  void Bind(Binder& children) override;
  void OnEnable() override { SetPower(0); }
  void OnDisable() override { SetPower(0); }

  Ref<Image> _image;
};

}  // namespace VL
