#pragma once

#include "base/DateTime.h"
#include "base/Singleton.h"

namespace VL {

// The device's time. The server's time is the player store's business.
class Clock : public Singleton<Clock> {
 public:
  virtual ~Clock() = default;
  // The local wall clock, which the player can set.
  virtual DateTime Now() const = 0;
  // Real time since some fixed moment; it never jumps.
  virtual TimeSpan Uptime() const = 0;
};

class SystemClock final : public Clock {
 public:
  DateTime Now() const override;
  TimeSpan Uptime() const override;
};

// A clock that moves only when it is told to.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(DateTime start = DateTime(2026, 4, 15, 10, 0, 0)) : _start(start) {}
  DateTime Now() const override { return _start + _uptime; }
  TimeSpan Uptime() const override { return _uptime; }
  void Advance(TimeSpan span) { _uptime += span; }

 private:
  DateTime _start;
  TimeSpan _uptime;
};

}  // namespace VL
