/*
 * Turns elapsed time into a moment within one pass and hands it to the subclass's Show. Advance
 * accumulates time and ends the tween at its full length, or without completion when showing
 * fails.
 */
#include "engine/tween/RunningTween.h"

#include <algorithm>
#include <limits>

#include "engine/core/Guarded.h"

namespace VL {

RunningTween::RunningTween(Lifetime target, TweenChannel channel, float duration)
    : _duration(std::max(duration, 0.0f)), _target(std::move(target)), _channel(channel) {}

double RunningTween::Length() const {
  return loops == Tween::FOREVER ? std::numeric_limits<double>::infinity() : delay + _duration * loops;
}

void RunningTween::Advance(double seconds) {
  _elapsed += seconds;
  if (_elapsed + TOLERANCE >= Length()) {
    End(true);
  } else if (_elapsed >= delay && !Guarded([this] { Seek(_elapsed); })) {
    End(false);
  }
}

void RunningTween::Seek(double time) {
  const double played = std::clamp<double>(time, delay, Length()) - delay;
  if (_duration == 0) return Show(0);
  const bool isAtEnd = time + TOLERANCE >= Length();
  const int pass = isAtEnd ? loops - 1 : static_cast<int>(played / _duration);
  const auto isBackward = [this](int index) { return loop == Loop::Yoyo && index % 2 == 1; };

  // A long frame may jump past the end of a pass, so that end is shown before the new pass begins.
  if (const int previous = std::exchange(_pass, pass); pass > previous) {
    Show(isBackward(previous) ? 0 : _duration);
    if (loop == Loop::Restart) Rewind();
  }
  // Yoyo runs odd passes backward: with a duration of 2, time 3.5 shows 0.5.
  const double withinPass = isAtEnd ? _duration : played - pass * _duration;
  if (!_target.HasEnded()) Show(isBackward(pass) ? _duration - withinPass : withinPass);
}

void RunningTween::End(bool complete) {
  if (IsOver()) return;
  if (complete && loops != Tween::FOREVER) {
    Guarded([this] { Seek(Length()); });
    if (IsOver()) return;
    // Set before the callback, so that a nested End returns at once.
    _isOver = true;
    Guarded(onComplete);
  }
  _isOver = true;
  Guarded(onKill);
}

}  // namespace VL
