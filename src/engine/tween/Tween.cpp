/*
 * Implements the handle through which callers configure, group and stop tweens. A handle holds
 * only a weak reference, so it does not keep its tween alive; calls that need the tween lock it
 * first and do nothing if it is gone. Stopping by target goes through the runner instead.
 */
#include "engine/tween/Tween.h"

#include <stdexcept>

#include "engine/scene/Node.h"
#include "engine/tween/SequenceTween.h"
#include "engine/tween/TweenRunner.h"

namespace VL {
namespace {

SequenceTween& AsSequence(RunningTween& tween) {
  auto* sequence = dynamic_cast<SequenceTween*>(&tween);
  if (!sequence) throw std::logic_error("only a sequence can be appended to");
  return *sequence;
}

}  // namespace

// The new handle stays empty when the target reports a twin. Assignment does not make this check.
Tween::Tween(const Tween& other) {
  if (const auto running = other._running.lock(); running && !running->Target().HasTwin()) _running = running;
}

template <class Change>
Tween Tween::With(Change change) const {
  // Changes apply to the shared tween, not to the handle, so they show through every copy and the
  // methods can be const.
  if (const auto running = _running.lock()) change(*running);
  return *this;
}

Tween Tween::Sequence(const Ref<const Object>& target) {
  return TweenRunner::Inst().Add(std::make_shared<SequenceTween>(target->Life()));
}

Tween Tween::Append(const Tween& next) const {
  // If the appended handle has expired, the lock yields null, which the sequence ignores.
  return With([&](RunningTween& tween) { AsSequence(tween).Append(next._running.lock()); });
}

Tween Tween::Join(const Tween& other) const {
  return With([&](RunningTween& tween) { AsSequence(tween).Join(other._running.lock()); });
}

Tween Tween::AppendInterval(float seconds) const {
  return With([&](RunningTween& tween) { AsSequence(tween).AppendInterval(seconds); });
}

Tween Tween::AppendCall(Action<> call) const { return Append(DelayedCall(0, std::move(call))); }

void Tween::Kill(const Ref<const Object>& target, bool complete) {
  if (target) TweenRunner::Inst().Kill(target->Life(), std::nullopt, complete);
}

void Tween::KillFade(TweenedNode target, bool complete) {
  TweenRunner::Inst().Kill(target.node.Life(), TweenChannel::Fade, complete);
}

void Tween::KillMotion(TweenedNode target, bool complete) {
  TweenRunner::Inst().Kill(target.node.Life(), TweenChannel::Motion, complete);
}

bool Tween::IsTweening(const Ref<const Object>& target) {
  return target && TweenRunner::Inst().IsTweening(target->Life());
}

Tween Tween::SetEase(Ease ease) const {
  return With([&](RunningTween& tween) { tween.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
  return With([&](RunningTween& tween) { tween.delay = seconds; });
}

Tween Tween::SetLoops(int count, Loop loop) const {
  return With([&](RunningTween& tween) {
    // Any negative count means endless, and 0 is raised to 1.
    tween.loops = count < 0 ? FOREVER : std::max(count, 1);
    tween.loop = loop;
  });
}

Tween Tween::SetUnscaled() const {
  return With([](RunningTween& tween) { tween.isUnscaled = true; });
}

Tween Tween::OnComplete(Action<> call) const {
  return With([&](RunningTween& tween) { tween.onComplete = std::move(call); });
}

Tween Tween::OnKill(Action<> call) const {
  return With([&](RunningTween& tween) { tween.onKill = std::move(call); });
}

bool Tween::IsRunning() const {
  const auto running = _running.lock();
  return running && !running->IsOver();
}

void Tween::Kill() const {
  if (const auto running = _running.lock()) running->End(false);
}

void Tween::Complete() const {
  // The locked pointer keeps the tween alive while its callbacks run, even if they drop its other
  // owners.
  if (const auto running = _running.lock()) running->End(true);
}

Until Tween::operator co_await() const {
  // The condition owns a copy of the handle, so a temporary can be awaited. Being killed or losing
  // the target also fulfils it.
  return Until([tween = *this] { return !tween.IsRunning(); });
}

}  // namespace VL
