#pragma once

#include <string>

#include "app/popup/PopupBaseFullScreen.h"

namespace VL {

class Button;
class PartsTransferField;
class Text;

/// Shows the transfer id, and takes a password for it.
class PopupTransferSetting : public PopupBaseFullScreen {
 public:
  static Ref<PopupTransferSetting> Create() { return Popup::Create<PopupTransferSetting>(); }

  void Init(const std::string& migrationID);

  void Bind(Binder& children) override;

 private:
  void Confirm();

  Ref<Text> _idText;
  Ref<PartsTransferField> _password;
  Ref<Button> _entryButton;
};

}  // namespace VL
