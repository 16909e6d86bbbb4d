#pragma once

#include "app/screen/BModel.h"

namespace VL {

/// Entered with an `OtherTopContext`.
class OtherTopModel : public BModel {
 public:
  void SetData(bool first, const ScreenContext& param) override;
  void Dispose() override {}

  /// False when the player has come from the title screen.
  bool _isOther = true;
  int _userID = 0;
};

}  // namespace VL
