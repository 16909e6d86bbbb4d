#pragma once

#include "app/screen/BPresenter.h"
#include "app/screen/ScreenRoles.h"
#include "home/header/HeaderView.h"

namespace VL {

/// `UIHeader`. Its AP countdown runs on the screen manager, so it goes on while the header is hidden.
class HeaderPresenter : public Presenter<HeaderModel, HeaderView>, public HeaderRole {
 public:
  void OnExit() override {}
  void UpdateData() override { _view.UpdateData(); }
  Task UpdateAPTimer() override { return _view.UpdateAPTimer(); }

 private:
  void OnSetData() override;
};

}  // namespace VL
