/*
 * Declares a full-screen popup whose two tabs share a single message text and scroll view, so
 * choosing a tab replaces the text in place.
 */
#pragma once

#include "app/popup/PopupBaseFullScreen.h"

namespace VL {

class EffectButton;
class ScrollView;
class Text;

/// The shop's two legal notices, on a tab each.
class PopupShopLegalIndication : public PopupBaseFullScreen {
 public:
  static Ref<PopupShopLegalIndication> Create() { return Popup::Create<PopupShopLegalIndication>(); }
  void Init();

 private:
  void Bind(Binder& children) override;
  void ShowNotice(bool isCommercialTransactions);
  // Touches only the tab it is given; callers must restyle the other one too.
  static void SetTabStyle(EffectButton& tab, bool isSelected);

  Ref<EffectButton> _commercialTransactionsActTab;
  Ref<EffectButton> _paymentServicesActTab;
  Ref<EffectButton> _backButton;
  Ref<ScrollView> _scrollView;
  Ref<Text> _messageText;
};

}  // namespace VL
