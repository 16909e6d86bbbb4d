#pragma once

#include <map>

#include "app/popup/PopupBaseSpread.h"

namespace VL {

class EffectButton;
class Node;

/// Asks, once, which age bracket the player is in. There is no way out but to choose one.
class PopupBillingConfirmAgeLimit : public PopupBaseSpread {
 public:
  static Ref<PopupBillingConfirmAgeLimit> Create() { return Popup::Create<PopupBillingConfirmAgeLimit>(); }

  /// OK gives `selectAgeAction` the bracket, then closes and destroys the popup.
  void Init(Action<int> selectAgeAction);
  static void SetSelectButton(EffectButton& button, bool isSelect);

 private:
  void Bind(Binder& children) override;
  void Select(int bracket);

  Ref<Node> _buttonGridLayout;
  Ref<EffectButton> _selectButtonBase;
  Ref<EffectButton> _okButton;
  int _selectAge = 0;
  std::map<int, Ref<EffectButton>> _selectItemDic;
};

}  // namespace VL
