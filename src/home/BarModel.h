#pragma once

#include "app/screen/BModel.h"
#include "base/EUINames.h"

namespace VL {

/// All that the header and the footer know: which screen they stand over.
class BarModel : public BModel {
 public:
  void SetData(bool first, const ScreenContext& param) override;
  void Dispose() override {}

  /// Empty when the bar is not wanted at all.
  std::optional<EUINames> _mainView;
};

using HeaderModel = BarModel;
using FooterModel = BarModel;

}  // namespace VL
