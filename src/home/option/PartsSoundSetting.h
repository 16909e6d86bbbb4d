#pragma once

#include "app/PartsBase.h"
#include "engine/core/Event.h"

namespace VL {

class EffectButton;
class Image;
class Slider;

/// The mute button and the volume of one kind of sound. A muted sound keeps its volume.
class PartsSoundSetting : public PartsBase {
 public:
  /// `changed` gets both values after every change, and `preview` runs when the slider is let go.
  void Init(bool is_sound, float volume, Action<bool, float> changed, Action<> preview = {});

 private:
  void Bind(Binder& children) override;
  void SetSound(bool is_sound);

  Ref<EffectButton> _muteButton;
  Ref<Slider> _slider;
  Ref<Image> _fill;
  Ref<Image> _handle;
  bool _isSound = true;
  Action<bool, float> _changed;
  Action<> _preview;
};

}  // namespace VL
