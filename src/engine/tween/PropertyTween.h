#pragma once

#include <functional>

#include "engine/tween/RunningTween.h"

namespace VL {

/// A tween that changes one property.
class PropertyTween : public RunningTween {
 public:
  /// Writes the property for a share of the duration.
  using Writer = std::function<void(float time, Ease ease)>;
  /// Reads the starting value, once the delay is over.
  using Starter = std::function<Writer()>;

  PropertyTween(Lifetime target, TweenChannel channel, float duration, Starter start)
      : RunningTween(std::move(target), channel, duration), _start(std::move(start)) {}

 private:
  void Show(double time) override {
    if (!_write) _write = _start();
    _write(_duration > 0 ? static_cast<float>(time / _duration) : 1, ease);
  }

  Starter _start;
  Writer _write;
};

}  // namespace VL
