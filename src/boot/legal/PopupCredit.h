#pragma once

#include "app/popup/PopupBaseSpread.h"

namespace VL {

class PopupCreditText;

/// The agreement to the terms of use.
class PopupCredit : public PopupBaseSpread {
 public:
  static Ref<PopupCredit> Create() { return Popup::Create<PopupCredit>(); }

  /// Closing the popup is up to `agreeCB`.
  void Init(Action<> agreeCB);

  void Bind(Binder& children) override;

 private:
  void SetChecked(bool isCheck);

  Ref<EffectButton> _agreeButton;
  Ref<EffectButton> _checkButton;
  Ref<PopupCreditText> _popupCreditText;
  bool _isCheck = false;
};

}  // namespace VL
