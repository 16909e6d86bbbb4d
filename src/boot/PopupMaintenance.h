#pragma once

#include <string>

#include "app/popup/PopupBaseSpread.h"

namespace VL {

class Text;

/// Tells the player that the server is down for maintenance. It does not close itself.
class PopupMaintenance : public PopupBaseSpread {
 public:
  static Ref<PopupMaintenance> Create() { return Popup::Create<PopupMaintenance>(); }

  void Init(const std::string& message, Action<> twitterCB, Action<> infoCB, Action<> okCB);
  void Bind(Binder& children) override;

 private:
  Ref<Text> _messageText;
  Ref<EffectButton> _twitterButton;
  Ref<EffectButton> _infoButton;
  Ref<EffectButton> _okButton;
};

}  // namespace VL
