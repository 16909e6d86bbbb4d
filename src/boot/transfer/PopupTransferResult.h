#pragma once

#include "app/popup/PopupBaseSpread.h"

namespace VL {

/// Reports that the account has moved, and returns to the title.
class PopupTransferResult : public PopupBaseSpread {
 public:
  static Ref<PopupTransferResult> Create() { return Popup::Create<PopupTransferResult>(); }

  void Init(Action<> transferCB);

  void Bind(Binder& children) override;

 private:
  void Finish();

  Action<> _transferCB;
};

}  // namespace VL
