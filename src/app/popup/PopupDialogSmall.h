#pragma once

#include <string_view>

#include "app/popup/PopupBaseSpread.h"

namespace VL {

class Text;

/// The dialog for every question and error. Its buttons only call their actions; closing it is up to the caller.
class PopupDialogSmall : public PopupBaseSpread {
 public:
  static Ref<PopupDialogSmall> Create() { return Popup::Create<PopupDialogSmall>(); }

  /// The usual case in one call: opens the dialog, and OK closes it and then runs `onOk`.
  static Ref<PopupDialogSmall> Tell(std::string_view title, std::string_view message, Action<> onOk = {});
  /// The same with a CANCEL button as well.
  static Ref<PopupDialogSmall> Ask(std::string_view title, std::string_view message, Action<> onOk,
                                   Action<> onCancel = {});

  /// Without a cancel action there is only OK, in the middle.
  void Init(std::string_view title, std::string_view message, Action<> okButtonAction,
            Action<> cancelButtonAction = {});

  void Bind(Binder& children) override;

 private:
  Action<> Closing(Action<> then);

  Ref<Text> _messageText;
  Ref<EffectButton> _okButton;
  Ref<EffectButton> _cancelButton;
  Action<> _okAction;
  Action<> _cancelAction;
};

}  // namespace VL
