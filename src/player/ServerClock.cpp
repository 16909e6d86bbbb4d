#include "player/ServerClock.h"

#include "base/Clock.h"

namespace VL {

void ServerClock::Set(DateTime serverTime) {
  // A reply whose time is null reads as the greatest date, which is no time to count on from.
  if (serverTime == DateTime::MaxValue()) return;
  _serverTime = serverTime;
  Sample();
  _prevTime = _time;
}

void ServerClock::Sample() { _time = Clock::Inst().Uptime(); }

DateTime ServerClock::Now() const { return _serverTime ? *_serverTime + (_time - _prevTime) : Clock::Inst().Now(); }

bool ServerClock::WasJustSet() const {
  return _time.Ticks() / TimeSpan::TICKS_PER_SECOND == _prevTime.Ticks() / TimeSpan::TICKS_PER_SECOND;
}

}  // namespace VL
