#pragma once

#include "app/PartsBase.h"

namespace VL {

/// An icon that a result can reveal among others, one after the other.
class RewardIcon : public PartsBase {
 public:
  void SetItemAlpha(float alpha);
  /// Hides the icon, and fades it in after `delay` seconds of real time.
  void ItemGetAnimation(float delay);
};

}  // namespace VL
