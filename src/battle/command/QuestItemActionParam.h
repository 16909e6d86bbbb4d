#pragma once

#include <string>

#include "master/Enums.h"

namespace VL {

/// What the use of an item does.
struct QuestItemActionParam {
  std::string NAME;
  EItemEffect ITEM_EFFECT{};
  int ITEM_VALUE = 0;
};

}  // namespace VL
