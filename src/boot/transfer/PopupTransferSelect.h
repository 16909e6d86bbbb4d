#pragma once

#include "app/popup/PopupBaseSpread.h"

namespace VL {

class Button;
class Text;

/// The start of preparing an account for a move to another device.
class PopupTransferSelect : public PopupBaseSpread {
 public:
  static Ref<PopupTransferSelect> Create() { return Popup::Create<PopupTransferSelect>(); }

  /// `isFirst`: offered unasked on the first visit home, so it can be put off.
  void Init(bool isFirst);

  void Bind(Binder& children) override;

 private:
  void IssueID();

  Ref<Text> _confirmText;
  Ref<Button> _laterButton;
  bool _isFirst = false;
};

}  // namespace VL
