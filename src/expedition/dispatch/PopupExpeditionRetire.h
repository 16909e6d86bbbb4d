#pragma once

#include "app/popup/PopupBaseSpread.h"

namespace VL {

class EffectButton;

/// Asks whether to call a party back before its time.
class PopupExpeditionRetire : public PopupBaseSpread {
 public:
  static Ref<PopupExpeditionRetire> Create() { return Popup::Create<PopupExpeditionRetire>(); }

  /// OK closes the popup and runs the callback.
  void Init(Action<> callback);

 private:
  void Bind(Binder& children) override;

  Ref<EffectButton> _cancelButton;
  Ref<EffectButton> _okButton;
};

}  // namespace VL
