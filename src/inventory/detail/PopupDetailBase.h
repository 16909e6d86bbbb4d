#pragma once

#include "app/popup/PopupBaseSpread.h"

namespace VL {

/// A window on one entry of a list, with arrows that refill it with the neighbours.
class PopupDetailBase : public PopupBaseSpread {
 protected:
  void Bind(Binder& children) override;
  /// `arrowCB` fills the popup with the entry of the index that it gets.
  void SetArrows(int index, bool isPrev, bool isNext, Action<int> arrowCB);

 private:
  void Step(int by);

  Ref<EffectButton> _leftArrowButton;
  Ref<EffectButton> _rightArrowButton;
  Action<int> _arrowCB;
  int _index = 0;
};

}  // namespace VL
