#pragma once

#include "app/screen/BModel.h"

namespace VL {

/// The arena battle screen's tables. The battle itself comes over the connection, to the view.
class GuildBattleModel : public BModel {
 public:
  void SetData(bool first, const ScreenContext& param) override;
  void Dispose() override {}
};

}  // namespace VL
