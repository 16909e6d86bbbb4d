/*
 * Steps the running tweens in the Tweens phase and ends a target's tweens on request. Those in a
 * sequence are neither stepped nor killed here, and leave the list after the next step.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>

namespace VL {

TweenRunner::TweenRunner(Engine& engine) {
  engine.On(Phase::Tweens).Add(this, [this, &engine] { Step(engine); });
}

Tween TweenRunner::Add(std::shared_ptr<RunningTween> tween) { return Tween(_tweens.emplace_back(std::move(tween))); }

// Callbacks add to the list, so these loops go by index and leave out what was added meanwhile.

void TweenRunner::Kill(const Lifetime& target, std::optional<TweenChannel> channel, bool complete) {
  // Ended tweens stay listed until Step removes them, since erasing here would shift the list
  // under a loop whose callback called this.
  for (size_t i = 0, count = _tweens.size(); i < count; ++i) {
    RunningTween& tween = *_tweens[i];
    if (tween.isInSequence || tween.Target() != target) continue;
    if (!channel || tween.Channel() == channel) tween.End(complete);
  }
}

void TweenRunner::Step(const Engine& engine) {
  for (size_t i = 0, count = _tweens.size(); i < count; ++i) {
    // Refers to the tween, not its slot, so it survives the list's growth.
    RunningTween& tween = *_tweens[i];
    if (!tween.IsOver() && !tween.isInSequence) tween.Advance(tween.isUnscaled ? Engine::STEP : engine.DeltaTime());
  }
  std::erase_if(_tweens, [](const auto& tween) { return tween->IsOver() || tween->isInSequence; });
}

bool TweenRunner::IsTweening(const Lifetime& target) const {
  return std::ranges::any_of(_tweens, [&](const auto& tween) { return tween->Target() == target && !tween->IsOver(); });
}

}  // namespace VL
