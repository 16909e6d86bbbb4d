#pragma once

#include "app/popup/PopupBase.h"

namespace VL {

class EffectButton;

/// Announces an enemy and asks whether the party is ready to fight.
class PopupEncountEnemy : public PopupBase {
 public:
  static constexpr int ANSWER_OK = 1;
  static constexpr int ANSWER_NO = 2;

  static Ref<PopupEncountEnemy> Create() { return Popup::Create<PopupEncountEnemy>(); }

  /// Leaves the popup hidden.
  void Init();
  /// Hears the answer once the popup has closed.
  void SetCloseCB(Action<int> action) { _closeCB = std::move(action); }

 private:
  void Bind(Binder& children) override;
  void Answer(int answer);

  Ref<EffectButton> _okButton;
  Ref<EffectButton> _noButton;
  Action<int> _closeCB;
};

}  // namespace VL
