#pragma once

#include <string>
#include <string_view>

#include "app/popup/PopupBaseSpread.h"

namespace VL {

class Button;
class Text;

/// Shows whose account a transfer id belongs to, and asks before taking it over.
class PopupTransferConfirm : public PopupBaseSpread {
 public:
  static Ref<PopupTransferConfirm> Create() { return Popup::Create<PopupTransferConfirm>(); }

  void Init(std::string_view userID, std::string_view userName, std::string_view playAt, std::string_view loginAt,
            const std::string& migrationID, const std::string& password, Action<> transferCB);

  void Bind(Binder& children) override;

 private:
  void OnTransferred(const Action<>& transferCB);

  Ref<Text> _idText;
  Ref<Text> _nameText;
  Ref<Text> _playAtText;
  Ref<Text> _loginAtText;
  Ref<Button> _okButton;
};

}  // namespace VL
