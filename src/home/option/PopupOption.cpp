/*
 * Connects the rows of the option screen to the settings held by `AssetManager` and
 * `PushNotification`. `Init` loads both stores first and then hands each row its current value and
 * a callback that writes the new value back and saves it. No values are kept in the popup itself,
 * so there is nothing to confirm on leaving.
 */
#include "home/option/PopupOption.h"

#include "assets/AssetManager.h"
#include "engine/Ui.h"
#include "home/option/PartsOptionChoice.h"
#include "home/option/PartsSoundSetting.h"
#include "player/PushNotification.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PopupOption> REGISTRATION("PopupOption");

constexpr int SAMPLE_SE = 1001;
constexpr int SAMPLE_SPEAKER = 102;
constexpr int SAMPLE_LINE = 1;

}  // namespace

void PopupOption::Bind(Binder& children) {
  children(_bgm, "bgm")(_se, "se")(_voice, "voice")(_graphicSettings, "graphics");
  children(_apHeal, "apHeal")(_gvgStart, "gvgStart")(_expedition, "expedition")(_information, "information");
  children.Get<EffectButton>("backButton").OnClick(this, [this] { CallClosePopup(); });
}

void PopupOption::Init() {
  PopupBaseFullScreen::Init("OPTION");
  // Both loads must come before the rows are set up, because the rows copy their starting values
  // from these objects.
  AssetManager::Inst().OptionLoad();
  PushNotification::Inst().Load();
  InitSounds();
  InitNotifications();
  InitGraphics();
}

void PopupOption::InitSounds() {
  AssetManager& assets = AssetManager::Inst();
  const auto init = [&](PartsSoundSetting& row, bool& isOn, float& volume, Action<> preview) {
    // The captured references lead to fields of the `AssetManager` singleton, not to locals, so
    // they stay valid after `InitSounds` returns. The values are stored before the save and the
    // update of the music, which work from those fields.
    const auto store = [&assets, &isOn, &volume](bool newIsOn, float newVolume) {
      isOn = newIsOn;
      volume = newVolume;
      assets.OptionSave();
      assets.UpdateBGM();
    };
    row.Init(isOn, volume, {&assets, store}, std::move(preview));
  };
  init(*_bgm, assets.is_bgm, assets.volume_bgm, {});
  init(*_se, assets.is_se, assets.volume_se, [] { AssetManager::Inst().LoadPlaySE(SAMPLE_SE); });
  init(*_voice, assets.is_voice, assets.volume_voice,
       [] { AssetManager::Inst().LoadPlayVoice(SAMPLE_SPEAKER, SAMPLE_LINE); });
}

void PopupOption::InitNotifications() {
  // The member pointer picks which flag a row edits. A flag maps to choice 0 for false and 1 for
  // true, and the callback turns the choice back with `choice != 0`. It captures by value because
  // it outlives this function.
  const auto init = [this](PartsOptionChoice& row, bool PushNotification::* isOn, Action<> onSwitchedOff = {}) {
    row.Init(PushNotification::Inst().*isOn, {this, [isOn, onSwitchedOff](int choice) {
                                                PushNotification::Inst().*isOn = choice != 0;
                                                PushNotification::Inst().Save();
                                                if (choice == 0) onSwitchedOff();
                                              }});
  };
  // Switching this one off also cancels its notification, beyond saving the flag as the other rows
  // do.
  init(*_apHeal, &PushNotification::is_ap_heal,
       [] { PushNotification::Inst().CancelPushNotification(PushNotification::LocalPushID::AP); });
  init(*_gvgStart, &PushNotification::is_gvg_start);
  init(*_expedition, &PushNotification::is_expedition);
  init(*_information, &PushNotification::is_information);
}

void PopupOption::InitGraphics() {
  // Applies the level and only then reads it for the row. This happens on each `Init`, even though
  // the row is hidden below.
  AssetManager::Inst().UpdateGraphicSetting();
  _graphicSettings->Init(AssetManager::Inst().graphic_setting, [](int level) {
    AssetManager& assets = AssetManager::Inst();
    assets.graphic_setting = level;
    assets.UpdateGraphicSetting();
    assets.OptionSave();
  });
  // The level is not offered to players yet.
  _graphicSettings->SetActive(false);
}

}  // namespace VL
