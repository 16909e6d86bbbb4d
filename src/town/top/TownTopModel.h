#pragma once

#include "app/screen/BModel.h"

namespace VL {

/// Entering the town only loads what its facilities read. Nothing is asked of the server until one is opened.
class TownTopModel : public BModel {
 public:
  void SetData(bool first, const ScreenContext& context) override;
  void Dispose() override {}
};

}  // namespace VL
