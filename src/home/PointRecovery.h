#pragma once

#include <string>

#include "base/DateTime.h"

namespace VL {

/// AP or EP on its way back to the maximum, at one moment.
struct PointRecovery {
  /// The points rise by one every `interval` seconds until `endAt`, while the countdown always runs over `period`.
  static PointRecovery At(DateTime now, DateTime endAt, int maximum, int interval, float period);

  /// "mm:ss", or empty when full.
  std::string CountdownText() const;

  int points = 0;
  int secondsToNext = 0;
  bool isFull = true;
};

}  // namespace VL
