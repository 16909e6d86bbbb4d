/*
 * Declares a tween that schedules others at fixed starts; its inherited duration grows as they are
 * added and marks where the next append begins.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/tween/RunningTween.h"

namespace VL {

/// Tweens laid out on one time line.
class SequenceTween : public RunningTween {
 public:
  explicit SequenceTween(Lifetime target) : RunningTween(std::move(target), TweenChannel::Other, 0) {}

  void Append(std::shared_ptr<RunningTween> tween);
  void Join(std::shared_ptr<RunningTween> tween);
  void AppendInterval(float seconds) { _duration += seconds; }

 private:
  struct Entry {
    std::shared_ptr<RunningTween> tween;
    double start = 0;
    bool hasBegun = false;
    bool hasFinished = false;
  };

  void Insert(std::shared_ptr<RunningTween> tween, double start);
  void Show(double time) override;
  void Rewind() override;
  void PlayForward(double time);
  void PlayBackward(double time);

  std::vector<Entry> _entries;
  // The moment shown last; a smaller one makes Show play backward, which also resets entries for
  // another pass.
  double _shown = 0;
};

}  // namespace VL
