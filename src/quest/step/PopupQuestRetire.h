#pragma once

#include "app/popup/PopupBase.h"

namespace VL {

class EffectButton;

/// Asks whether to give the quest up.
class PopupQuestRetire : public PopupBase {
 public:
  static Ref<PopupQuestRetire> Create() { return Popup::Create<PopupQuestRetire>(); }

  /// Yes runs the callback.
  void Init(Action<> callback);

 private:
  void Bind(Binder& children) override;

  Ref<EffectButton> _yesButton;
  Ref<EffectButton> _noButton;
};

}  // namespace VL
