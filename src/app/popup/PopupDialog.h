#pragma once

#include <deque>
#include <string>

#include "app/popup/PopupBaseSpread.h"

namespace VL {

class Text;

/// A dialog with a queue of messages, shown one after another. The buttons' actions are expected to call `Close`.
class PopupDialog : public PopupBaseSpread {
 public:
  static Ref<PopupDialog> Create() { return Popup::Create<PopupDialog>(); }

  void Init(std::string_view title) { PopupBaseSpread::Init(title); }
  void SetConfirm(std::string message, Action<> ok);
  void SetYesNo(std::string message, Action<> ok, Action<> no);
  /// Drops the message that is shown, and shows the next or closes.
  void Close();
  void CallClosePopup(Action<> closeCompleteAction = {}, float duration = DURATION) override;

  void Bind(Binder& children) override;

 private:
  enum class DialogType { OK, YESNO };
  struct PopupDialogParam {
    DialogType dlgType;
    std::string message;
    Action<> func1;
    Action<> func2;
  };

  void Append(PopupDialogParam entry);
  void Refresh();

  Ref<Text> _text;
  Ref<EffectButton> _okButton;
  Ref<EffectButton> _noButton;
  std::deque<PopupDialogParam> _arPopup;
};

}  // namespace VL
