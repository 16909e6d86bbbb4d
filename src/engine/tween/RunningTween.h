#pragma once

#include <functional>

#include "engine/core/Callback.h"
#include "engine/tween/Tween.h"

namespace VL {

/// Which of its target's properties a tween changes.
enum class TweenChannel { Motion, Fade, Other };

/// The timing of one tween: its delay, loops and end. What it shows at each moment is up to the subclass.
class RunningTween {
 public:
  RunningTween(Lifetime target, TweenChannel channel, float duration);
  virtual ~RunningTween() = default;

  const Lifetime& Target() const { return _target; }
  TweenChannel Channel() const { return _channel; }
  bool IsOver() const { return _isOver || _target.HasEnded(); }
  /// With the delay and all loops; infinite for an endless tween.
  double Length() const;

  void Advance(double seconds);
  /// Shows the moment `time` after the start. It neither ends the tween nor calls back.
  void Seek(double time);
  void End(bool complete);

  /// Frame times do not add up exactly, and that must not cost a frame.
  static constexpr double TOLERANCE = 1e-4;

  Ease ease = DEFAULT_EASE;
  float delay = 0;
  int loops = 1;
  Loop loop = Loop::Restart;
  bool isUnscaled = false;
  /// A sequence steps it, not the runner.
  bool isInSequence = false;
  Action<> onComplete;
  Action<> onKill;

 protected:
  /// Shows the moment `time` within one pass.
  virtual void Show(double time) = 0;
  /// A pass is over and the next one restarts.
  virtual void Rewind() {}

  double _duration;

 private:
  Lifetime _target;
  TweenChannel _channel;
  double _elapsed = 0;
  int _pass = 0;
  bool _isOver = false;
};

}  // namespace VL
