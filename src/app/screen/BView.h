#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace VL {

class Binder;
class BPresenter;
class Button;

/// What a screen shows. It lives inside its presenter, and its tasks stop when the screen is hidden.
class BView : public Object {
 public:
  /// Finds the children in the screen's template.
  virtual void Bind(Binder& children) = 0;
  /// Prepares them, once, when the screen is made. `_presenter` is set by then.
  virtual void Init(BPresenter& presenter);

  /// Whether `target` exists; a warning names `path` if it does not.
  bool SAFE_LOAD(const Ref<const Object>& target, std::string_view path) const;
  /// Whether the button has its picture. If it is only the picture that it lacks, it is given the one at `path`.
  static bool SAFE_LOAD_BUTTON(const Ref<Button>& button, std::string_view path);

 protected:
  bool CanRunTasks() const override;

  Ref<BPresenter> _presenter;

 private:
  friend class BPresenter;
};

}  // namespace VL
