#pragma once

#include "app/screen/MVPManager.h"
#include "engine/scene/Node.h"

namespace VL {

/// The presenter of a screen or bar that the current scene root has made, shown or not; else null.
template <class ScreenPresenter>
ScreenPresenter* FindScreen() {
  for (Node& screen : MVPManager::Inst().UICanvas().Children()) {
    if (auto* presenter = screen.GetComponent<ScreenPresenter>()) return presenter;
  }
  return nullptr;
}

}  // namespace VL
