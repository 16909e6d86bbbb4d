#pragma once

#include "app/popup/PopupBaseSpread.h"

namespace VL {

class ScrollView;

/// The terms of use and the privacy policy, on a tab each.
class PopupCreditText : public PopupBaseSpread {
 public:
  static Ref<PopupCreditText> Create() { return Popup::Create<PopupCreditText>(); }

  void Init();

  void Bind(Binder& children) override;

 private:
  void SelectTab(bool isCredit);
  void UpdateText();

  Ref<EffectButton> _creditButton;
  Ref<EffectButton> _policyButton;
  Ref<ScrollView> _textScroll;
  Ref<Node> _creditText;
  Ref<Node> _policyText;
  bool _isCredit = true;
};

}  // namespace VL
