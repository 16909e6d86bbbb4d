/*
 * Joins a mute button and a volume slider into one setting. Either control reports the pair of
 * values through `_changed`, and `SetSound` keeps `_isSound` and the three pictures in step.
 */
#include "home/option/PartsSoundSetting.h"

#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/input/Slider.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PartsSoundSetting> REGISTRATION("PartsSoundSetting");

struct Look {
  const char* button;
  const char* fill;
  const char* handle;
};
constexpr Look SOUND_ON{"Textures/common/button/sound_on_btn", "Textures/common/status/exp_bar_1",
                        "Textures/common/button/option_volume_regulation_btn"};
constexpr Look SOUND_OFF{"Textures/common/button/sound_off_btn", "Textures/common/scroll_bar",
                         "Textures/common/button/option_volume_regulation_off_btn"};

}  // namespace

void PartsSoundSetting::Bind(Binder& children) {
  children(_muteButton, "muteButton")(_slider, "slider")(_fill, "slider/fill")(_handle, "slider/handle");
  // The handlers read `_changed` and `_preview` when they fire, so binding them before `Init` has
  // stored the callbacks is fine, provided that `Init` runs before the player can touch the
  // controls.
  _muteButton->OnClick(this, [this] {
    SetSound(!_isSound);
    _changed(_isSound, _slider->Value());
  });
  _slider->onValueChanged.Add(this, [this](float volume) { _changed(_isSound, volume); });
  _slider->onClick.Add(this, [this] { _preview(); });
}

void PartsSoundSetting::Init(bool is_sound, float volume, Action<bool, float> changed, Action<> preview) {
  _changed = std::move(changed);
  _preview = std::move(preview);
  // Sets the slider silently; a notification would reach `_changed` and report the starting volume
  // as a change by the player.
  _slider->SetValueWithoutNotify(volume);
  SetSound(is_sound);
}

void PartsSoundSetting::SetSound(bool is_sound) {
  _isSound = is_sound;
  const Look& look = is_sound ? SOUND_ON : SOUND_OFF;
  _muteButton->MainTex()->LoadSprite(look.button);
  _fill->LoadSprite(look.fill);
  _handle->LoadSprite(look.handle);
}

}  // namespace VL
