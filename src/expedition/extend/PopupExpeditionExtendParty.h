#pragma once

#include "app/popup/PopupBaseSpread.h"

namespace VL {

class EffectButton;
class Text;

/// Confirms buying one more expedition party with stones.
class PopupExpeditionExtendParty : public PopupBaseSpread {
 public:
  static Ref<PopupExpeditionExtendParty> Create() { return Popup::Create<PopupExpeditionExtendParty>(); }

  /// `callback` runs when the player confirms; the caller buys.
  void Init(Action<> callback);

  const int _needGem = 1500;

 private:
  void Bind(Binder& children) override;

  Ref<Text> _prevText;
  Ref<Text> _nextText;
  Ref<EffectButton> _cancelButton;
  Ref<EffectButton> _okButton;
};

}  // namespace VL
