#pragma once

#include "app/screen/BModel.h"

namespace VL {

/// Where the download screen leads. It is entered with a `DownloadContext`.
class DownloadModel : public BModel {
 public:
  void SetData(bool first, const ScreenContext& param) override;
  void Dispose() override {}

  std::string _nextScene;
  ScreenContext _nextParam;
};

}  // namespace VL
