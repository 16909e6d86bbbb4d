#pragma once

#include "app/screen/BModel.h"
#include "net/replies/EventGachaTop.h"

namespace VL {

/// Loads the tables that the gacha's screens share and asks the server for the tabs. A draw that the server still
/// holds undecided goes straight on to the result screen.
class GachaTopModel : public BModel {
 public:
  void SetData(bool first, const ScreenContext& param) override;
  void Dispose() override {}

  API::EventGachaTop _eventGachaTop;

 private:
  void OnGachaTop(const Json& reply);
};

}  // namespace VL
