#pragma once

#include <string_view>

#include "app/popup/PopupBase.h"

namespace VL {

class EffectButton;
class Text;

/// Asks before the player leaves their guild, which they cannot change for a day afterwards.
class PopupGuildTopLeaveConfirmWindow : public PopupBase {
 public:
  static Ref<PopupGuildTopLeaveConfirmWindow> Create() { return Popup::Create<PopupGuildTopLeaveConfirmWindow>(); }

  void Init(std::string_view guildName);

 private:
  void Bind(Binder& children) override;
  void Leave();
  void CloseAndDestroy(Action<> then = {});

  Ref<Text> _leaveMessageText;
  Ref<Text> _leaveConfirmText;
  Ref<Text> _leaveWarningText;
  Ref<EffectButton> _okButton;
  Ref<EffectButton> _noButton;
};

}  // namespace VL
