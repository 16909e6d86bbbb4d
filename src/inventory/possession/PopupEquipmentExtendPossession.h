#pragma once

#include <string_view>

#include "app/popup/PopupBaseSpread.h"

namespace VL {

class Text;

/// Asks whether to spend stones on room for more equipment. The server decides the real price and gain.
class PopupEquipmentExtendPossession : public PopupBaseSpread {
 public:
  static constexpr int UseStone = 25;
  static constexpr int GetValue = 5;

  static Ref<PopupEquipmentExtendPossession> Create() { return Popup::Create<PopupEquipmentExtendPossession>(); }

  /// `itemName` names the limit, which is `oldValue` now. OK leaves closing the popup to the caller.
  void Init(std::string_view title, std::string_view itemName, int oldValue, Action<> okButtonAction);

 private:
  void Bind(Binder& children) override;

  Ref<Text> _messageText;
  Ref<Text> _useOldValueText;
  Ref<Text> _useNewValueText;
  Ref<Text> _getTitleText;
  Ref<Text> _getOldValueText;
  Ref<Text> _getNewValueText;
  Ref<EffectButton> _okButton;
};

}  // namespace VL
