#pragma once

#include "app/popup/PopupBaseFullScreen.h"

namespace VL {

class PartsOptionChoice;
class PartsSoundSetting;

/// The settings that stay on the device. Each change takes effect and is saved at once.
class PopupOption : public PopupBaseFullScreen {
 public:
  static Ref<PopupOption> Create() { return Popup::Create<PopupOption>(); }

  /// Shows what the settings files hold.
  void Init();

 private:
  void Bind(Binder& children) override;
  void InitSounds();
  void InitNotifications();
  void InitGraphics();

  Ref<PartsSoundSetting> _bgm;
  Ref<PartsSoundSetting> _se;
  Ref<PartsSoundSetting> _voice;
  Ref<PartsOptionChoice> _apHeal;
  Ref<PartsOptionChoice> _gvgStart;
  Ref<PartsOptionChoice> _expedition;
  Ref<PartsOptionChoice> _information;
  Ref<PartsOptionChoice> _graphicSettings;
};

}  // namespace VL
