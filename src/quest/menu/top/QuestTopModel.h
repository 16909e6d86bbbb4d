#pragma once

#include <optional>
#include <string>

#include "app/screen/BModel.h"
#include "base/DateTime.h"
#include "quest/menu/top/QuestDetailData.h"

namespace VL {

class QuestTopModel : public BModel {
 public:
  /// Opens the tables of the menus that follow as well.
  void SetData(bool first, const ScreenContext& context) override;
  void Dispose() override {}

  /// The file of the kind's illustration at that time: that of the last row whose period holds it.
  static std::string IllustrationFile(const QuestDetailData& kind, DateTime now);
  /// "2101.png" lies before "2101_bg.png". A file without an extension has no background.
  static std::optional<std::string> BackgroundFile(const std::string& illustration);
};

}  // namespace VL
