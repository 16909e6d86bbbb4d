#pragma once

#include "app/popup/PopupBaseFullScreen.h"
#include "base/Json.h"

namespace VL {

class Button;
class PartsTransferField;

/// Takes the transfer id and password of an account that is to move to this device.
class PopupTransferInput : public PopupBaseFullScreen {
 public:
  static Ref<PopupTransferInput> Create() { return Popup::Create<PopupTransferInput>(); }

  /// `transferCB` runs once the account has moved, just before the return to the title.
  void Init(Action<> transferCB);

  void Bind(Binder& children) override;

 private:
  void UpdateButton();
  void LookUpAccount();
  void OnAccountFound(const Json& reply);

  Ref<PartsTransferField> _migrationID;
  Ref<PartsTransferField> _password;
  Ref<Button> _okButton;
  Action<> _transferCB;
};

}  // namespace VL
