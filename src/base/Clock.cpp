/*
 * Reads the system clocks and converts their seconds and nanoseconds to 100 ns ticks; 123,456,789
 * ns become 1,234,567 ticks.
 */
#include "base/Clock.h"

#include <ctime>

namespace VL {
namespace {

constexpr int NANOSECONDS_PER_TICK = 100;

timespec Read(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return time;
}

}  // namespace

DateTime SystemClock::Now() const {
  const timespec now = Read(CLOCK_REALTIME);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  // DateTime carries no zone, so the local offset is added to the seconds beforehand.
  return DateTime::FromUnixSeconds(now.tv_sec + local.tm_gmtoff) + TimeSpan(now.tv_nsec / NANOSECONDS_PER_TICK);
}

TimeSpan SystemClock::Uptime() const {
  // Unlike CLOCK_MONOTONIC, this clock also counts the time the device spends asleep.
  const timespec now = Read(CLOCK_BOOTTIME);
  return TimeSpan(now.tv_sec * TimeSpan::TICKS_PER_SECOND + now.tv_nsec / NANOSECONDS_PER_TICK);
}

}  // namespace VL
