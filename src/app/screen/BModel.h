#pragma once

#include "app/screen/ScreenContext.h"

namespace VL {

class BPresenter;

/// A screen's state. Its tasks and callbacks go on while the screen is hidden, and end when the screen is destroyed.
class BModel : public Object {
 public:
  /// Loads what the screen needs, builds its state, and then calls `_onSetData`.
  virtual void SetData(bool first, const ScreenContext& param) = 0;
  virtual void Dispose() = 0;

 protected:
  Ref<BPresenter> _presenter;
  /// Runs the presenter's `OnSetData`.
  Action<> _onSetData;

 private:
  friend class BPresenter;
};

}  // namespace VL
