#pragma once

#include <functional>

#include "base/Random.h"
#include "tools/drive/Finger.h"

namespace VL::Drive {

/// Random taps, drags and holds, most of them aimed at something that reacts.
class Monkey {
 public:
  explicit Monkey(Session& session);

  void Touch();
  /// False when that many touches were not enough.
  bool TouchUntil(const std::function<bool()>& holds, int touches);

 private:
  Session& _session;
  Finger _finger;
  RandomSource _random;
};

}  // namespace VL::Drive
