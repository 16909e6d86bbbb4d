#pragma once

#include "app/screen/BModel.h"

namespace VL {

/// The expeditions on offer and the player's parties, fetched again on every visit.
class ExpeditionTopModel : public BModel {
 public:
  /// Entered with false, the screen opens on the event tab.
  void SetData(bool first, const ScreenContext& context) override;
  void Dispose() override {}

  bool isMainStart = true;
};

}  // namespace VL
