#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace VL {

enum class EInfomationCategory { INVALID, Gacha, Event, Campaign, Update, Trouble, Important, Info, Other = 9 };

/// How a category of news is labelled.
struct InfoRibbon {
  /// An unknown category is a grey "その他".
  static InfoRibbon Of(EInfomationCategory category);

  std::string_view name;
  Color color;
};

}  // namespace VL
