#pragma once

#include <array>

#include "app/Reattacher.h"

namespace VL {

class Graphic;

/// The hexagons and flares where the player touches the screen. Each effect destroys itself.
class PartsTouchEffect : public Reattacher {
 public:
  static Ref<PartsTouchEffect> Create(Node& parent);
  void Init();
  void Bind(Binder& children) override;

 private:
  Task Animate();
  void AnimateHexagons();
  void AnimateFlares();

  Ref<Graphic> _efLight1;
  Ref<Graphic> _efLightFlare1;
  std::array<Ref<Graphic>, 4> _efTapHex;
  std::array<Ref<Graphic>, 3> _efCircleFlareInside;
};

}  // namespace VL
