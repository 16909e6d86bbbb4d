#pragma once

#include "engine/input/Slider.h"

namespace VL {

/// `<slider kind="EffectSlider">`: a slider that plays the decision sound when it is let go.
class EffectSlider : public Slider {
 public:
  void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace VL
