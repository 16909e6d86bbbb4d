#pragma once

#include <map>

#include "master/Enums.h"

namespace VL {

/// How many cells of each kind a board has, and how many of them are open.
class PopupAbilityPanelTotalParam {
 public:
  struct Count {
    int num = 0;
    int max = 0;
  };

  void Add(ECharacterStatus kind, bool isOpened) {
    ++_counts[kind].max;
    if (isOpened) ++_counts[kind].num;
  }
  Count Of(ECharacterStatus kind) const { return _counts.contains(kind) ? _counts.at(kind) : Count(); }

 private:
  std::map<ECharacterStatus, Count> _counts;
};

}  // namespace VL
