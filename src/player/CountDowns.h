#pragma once

#include "base/DateTime.h"
#include "base/OrderedMap.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"

namespace VL {

class Text;

/// Labels that show the time left until some moment.
class CountDowns {
 public:
  struct TimerPack {
    Ref<Text> text;
    DateTime remainTime;  ///< The moment at which it ends.
    Action<> callback;
  };

  /// The countdown's index, from 1.
  int Add(TimerPack pack);
  void Remove(int index) { _running.erase(index); }
  /// Rewrites the labels, newest first, and ends the countdowns that have run out. Callbacks may add and remove any.
  void Refresh(DateTime now);

 private:
  void Refresh(int index, DateTime now);

  OrderedMap<int, TimerPack> _running;
  int _uniqueIndex = 0;
};

}  // namespace VL
