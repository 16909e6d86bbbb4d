#pragma once

#include "app/screen/BModel.h"

namespace VL {

/// The organiser asks the server for nothing when it is entered: all that it shows is in the player data store.
class OrganizeGuildModel : public BModel {
 public:
  void SetData(bool first, const ScreenContext& context) override;
  void Dispose() override {}
};

}  // namespace VL
