#pragma once

#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/RunningTween.h"

namespace VL {

/// Owns the running tweens and steps them once a frame, oldest first.
class TweenRunner : public Service {
 public:
  static TweenRunner& Inst() { return Engine::Inst().Use<TweenRunner>(); }

  explicit TweenRunner(Engine& engine);

  Tween Add(std::shared_ptr<RunningTween> tween);
  /// On every channel, unless one is given.
  void Kill(const Lifetime& target, std::optional<TweenChannel> channel, bool complete);
  bool IsTweening(const Lifetime& target) const;
  /// From -1 to 1. Shakes have their own generator, so that a tremble never changes a roll of the game's.
  float Jitter() { return std::uniform_real_distribution<float>(-1, 1)(_jitter); }

 private:
  void OnShutdown() override { _tweens.clear(); }
  void Step(const Engine& engine);

  std::vector<std::shared_ptr<RunningTween>> _tweens;
  std::minstd_rand _jitter;
};

}  // namespace VL
