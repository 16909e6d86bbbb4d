#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace VL {

class Binder;
class BPresenter;

/// What a screen shows. It lives inside its presenter, and its tasks stop when the screen is hidden.
class BView : public Object {
 public:
  /// Finds the children in the screen's template.
  virtual void Bind(Binder& children) = 0;
  /// Prepares them, once, when the screen is made. `_presenter` is set by then.
  virtual void Init(BPresenter& presenter);

 protected:
  bool CanRunTasks() const override;

  Ref<BPresenter> _presenter;

 private:
  friend class BPresenter;
};

}  // namespace VL
