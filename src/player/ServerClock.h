#pragma once

#include <optional>

#include "base/DateTime.h"

namespace VL {

/// The last server time received, advanced by the real time since. It moves only when it is sampled, once a frame, so
/// everything in a frame sees the same time.
class ServerClock {
 public:
  void Set(DateTime serverTime);
  void Sample();
  /// The device's time until a server time has come.
  DateTime Now() const;
  /// Whether real time is still in the whole second in which the clock was set.
  bool WasJustSet() const;

 private:
  std::optional<DateTime> _serverTime;
  TimeSpan _prevTime;  ///< The real time at which the clock was set.
  TimeSpan _time;
};

}  // namespace VL
