#pragma once

#include "app/popup/PopupBaseSpread.h"

namespace VL {

class EffectButton;
class Text;

/// Asks a player under 20 whether a parent allows the purchase, before each one.
class PopupBillingConfirmUnderAge : public PopupBaseSpread {
 public:
  static Ref<PopupBillingConfirmUnderAge> Create() { return Popup::Create<PopupBillingConfirmUnderAge>(); }
  /// `Create`, `Init` and the opening.
  static void Open(Action<> okAction);

  /// OK runs `okAction`; either button closes and destroys the notice.
  void Init(Action<> okAction);

 private:
  void Bind(Binder& children) override;

  Ref<Text> _messageText;
  Ref<EffectButton> _okButton;
  Ref<EffectButton> _cancelButton;
};

}  // namespace VL
