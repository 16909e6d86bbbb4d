#pragma once

#include "app/screen/BModel.h"

namespace VL {

/// One expedition's map. It draws from what the expedition top fetched.
class ExpeditionMapModel : public BModel {
 public:
  /// Entered with the expedition's id.
  void SetData(bool first, const ScreenContext& context) override;
  void Dispose() override {}

  int MAP_ID = 0;
};

}  // namespace VL
