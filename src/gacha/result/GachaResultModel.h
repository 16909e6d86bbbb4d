#pragma once

#include "app/screen/BModel.h"
#include "net/replies/EventGachaResult.h"

namespace VL {

/// Entered with a draw's reply, or with the characters of a draw that the server still holds undecided.
class GachaResultModel : public BModel {
 public:
  static constexpr int COMPLETED = 1;
  static constexpr int SELECT = 2;

  void SetData(bool first, const ScreenContext& param) override;
  void Dispose() override {}

  API::EventGachaResult _eventGachaResult;
};

}  // namespace VL
