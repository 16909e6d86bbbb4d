#pragma once

#include "app/popup/PopupBaseSpread.h"

namespace VL {

class Button;
class Text;

/// Asks whether to go on with the player that the server knows this device as, or to start anew.
class PopupAccountSelect : public PopupBaseSpread {
 public:
  static Ref<PopupAccountSelect> Create() { return Popup::Create<PopupAccountSelect>(); }

  /// Neither action closes the popup.
  void Init(Action<> deleteCB, Action<> restartCB);

  void Bind(Binder& children) override;

 private:
  Ref<Text> _message;
  Ref<Button> _deleteButton;
  Ref<Button> _restartButton;
};

}  // namespace VL
