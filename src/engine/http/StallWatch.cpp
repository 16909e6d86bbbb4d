/*
 * Detects a stalled transfer by noting, at each call, whether the received size differs from the
 * last one seen; any difference restarts the clock.
 */
#include "engine/http/StallWatch.h"

#include "engine/core/Engine.h"
#include "engine/http/HttpTransfer.h"

namespace VL {

StallWatch::StallWatch(double limitSeconds) : _limitSeconds(limitSeconds), _lastSignOfLife(Engine::Inst().RealTime()) {}

bool StallWatch::HasStalled(const HttpTransfer& transfer) {
  const double now = Engine::Inst().RealTime();
  if (transfer.ReceivedSize() != _receivedSize) _lastSignOfLife = now;
  _receivedSize = transfer.ReceivedSize();
  return now - _lastSignOfLife > _limitSeconds;
}

}  // namespace VL
