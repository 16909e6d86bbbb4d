#pragma once

#include "app/screen/BModel.h"

namespace VL {

/// The title keeps no state of its own: what it learns goes to the view, the preferences and the player's store.
class TitleModel : public BModel {
 public:
  void SetData(bool, const ScreenContext&) override {}
  void Dispose() override {}
};

}  // namespace VL
