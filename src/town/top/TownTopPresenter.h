#pragma once

#include <vector>

#include "app/screen/BPresenter.h"
#include "town/top/TownTopModel.h"
#include "town/top/TownTopView.h"

namespace VL {

/// `UITownTop`: the town's square.
class TownTopPresenter : public Presenter<TownTopModel, TownTopView> {
 public:
  /// What was opened over the town; leaving the town takes it away.
  static std::vector<Ref<Node>> PopupList;

  void OnExit() override { Dispose(); }
  void Dispose();

 protected:
  void OnSetData() override { _view.SetData(); }
};

}  // namespace VL
