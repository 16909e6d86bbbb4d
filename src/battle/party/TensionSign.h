#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace VL {

class Image;

/// The flame on a member's card. Its colour tells the tension, and at the maximum it never stops changing.
class TensionSign : public Component {
 public:
  void Reset();
  void Show(float tension, float tensionMax);

 private:
  void Bind(Binder& children) override;
  void Stop();
  void SetPicture(std::string_view name);
  void CrossFadeTo(std::string_view name);
  void Cycle(size_t from);

  Ref<Image> _sign;
  /// Lies over the sign with the picture that is fading away.
  Ref<Image> _fading;
  std::string_view _shown;
  Tween _fade;
  bool _isCycling = false;
};

}  // namespace VL
