#pragma once

#include <memory>
#include <utility>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace VL {

class Graphic;
class Image;
class RunningTween;
class ScrollView;

enum class Loop { Restart, Yoyo };

/// The node that a tween moves, given as itself or as one of its components, by reference, pointer or `Ref`.
struct TweenedNode {
  TweenedNode(Node& target) : node(target) {}
  TweenedNode(const Component& component) : node(component.GetNode()) {}
  template <class T>
  TweenedNode(T* target) : TweenedNode(*target) {}
  template <class T>
  TweenedNode(const Ref<T>& target) : TweenedNode(*target) {}

  Node& node;
};

/// Starts animations and names a started one. Dropping the handle leaves it running.
///
///     Tween::MoveX(_line, 0, 1.5f).SetEase(Ease::OutQuint).SetDelay(0.2f).OnComplete(this, &Banner::Hide);
///     _blink = Tween::Fade(_cursor, 0, 0.8f).SetLoops(Tween::FOREVER, Loop::Yoyo);
///     co_await Tween::Scale(_window, 1, 0.1f);
///
/// A tween does nothing before the next tween phase, even with a duration of 0. It starts from the value that it finds
/// once its delay is over, runs on hidden nodes too, and ends without any callback when its target is destroyed.
class Tween {
 public:
  static constexpr int FOREVER = -1;

  // A node's box. The target is the node.

  static Tween Move(TweenedNode target, Vec2 position, float duration);
  static Tween MoveX(TweenedNode target, float x, float duration);
  static Tween MoveY(TweenedNode target, float y, float duration);
  static Tween MoveBy(TweenedNode target, Vec2 offset, float duration);
  static Tween MoveLocal(TweenedNode target, Vec2 localPosition, float duration);
  static Tween MoveLocalX(TweenedNode target, float x, float duration);
  static Tween MoveLocalY(TweenedNode target, float y, float duration);
  static Tween MoveWorld(TweenedNode target, Vec2 worldPosition, float duration);
  static Tween Resize(TweenedNode target, Vec2 sizeDelta, float duration);
  static Tween Scale(TweenedNode target, Vec2 scale, float duration);
  static Tween Scale(TweenedNode target, float scale, float duration);
  static Tween ScaleX(TweenedNode target, float x, float duration);
  static Tween ScaleY(TweenedNode target, float y, float duration);
  /// Takes no short cut: from 0 to 720 is two full turns.
  static Tween Rotate(TweenedNode target, float degrees, float duration);
  /// Moves to `position` in `jumps` arcs of the given height.
  static Tween Jump(TweenedNode target, Vec2 position, float height, int jumps, float duration);
  /// Swings out by `punch` and dies away, `vibrato` swings a second. `elasticity` is how far it swings the other way.
  static Tween PunchPosition(TweenedNode target, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);
  static Tween PunchScale(TweenedNode target, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);
  static Tween PunchRotation(TweenedNode target, float degrees, float duration, int vibrato = 10, float elasticity = 1);
  /// Rattles about its place and ends there. Each swing turns back, give or take `randomness` degrees.
  static Tween Shake(TweenedNode target, Vec2 strength, float duration, int vibrato = 10, float randomness = 90,
                     bool fadeOut = true);

  // Looks. The target is the node, graphic or view that is given.

  /// The group alpha of a whole subtree.
  static Tween Fade(const Ref<Node>& target, float alpha, float duration);
  /// The alpha of one picture's or text's colour.
  static Tween Fade(const Ref<Graphic>& target, float alpha, float duration);
  static Tween Tint(const Ref<Graphic>& target, Color color, float duration);
  static Tween Fill(const Ref<Image>& target, float amount, float duration);
  static Tween Scroll(const Ref<ScrollView>& target, Axis axis, float normalizedPosition, float duration);

  // Anything else. The target is the callback's owner.

  /// `Tween::Number(0, score, 1, {this, [this](float value) { ... }})`
  static Tween Number(float from, float to, float duration, Action<float> set);
  /// `Tween::DelayedCall(0.4f, {this, &Icon::Finish}).SetUnscaled()`. The call is the tween's `OnComplete`.
  static Tween DelayedCall(float seconds, Action<> call);

  /// Plays the tweens that are appended to it, each of which must just have been made, as one.
  static Tween Sequence(const Ref<const Object>& target);
  Tween Append(const Tween& next) const;
  /// Starts together with the one appended last.
  Tween Join(const Tween& other) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCall(Action<> call) const;

  /// Stops all tweens of `target` where they are, or with `complete` at their end and with their `OnComplete`.
  static void Kill(const Ref<const Object>& target, bool complete = false);
  /// A node's group alpha and its box can be stopped apart from each other.
  static void KillFade(TweenedNode target, bool complete = false);
  static void KillMotion(TweenedNode target, bool complete = false);
  static bool IsTweening(const Ref<const Object>& target);

  Tween() = default;
  explicit Tween(std::weak_ptr<RunningTween> running) : _running(std::move(running)) {}
  /// A clone does not inherit the tweens of the subtree that it was copied from.
  Tween(const Tween& other);
  Tween& operator=(const Tween&) = default;

  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  /// `count` is the number of passes, so a yoyo there and back is 2.
  Tween SetLoops(int count, Loop loop = Loop::Restart) const;
  /// Counts real time, whatever the time scale.
  Tween SetUnscaled() const;
  /// Called when the tween reaches its end.
  Tween OnComplete(Action<> call) const;
  /// Called when the tween is over for either reason: after `OnComplete`, or when it is killed.
  Tween OnKill(Action<> call) const;
  template <class Owner, class F>
  Tween OnComplete(const Owner& owner, F function) const {
    return OnComplete(Action<>(owner, std::move(function)));
  }
  template <class Owner, class F>
  Tween OnKill(const Owner& owner, F function) const {
    return OnKill(Action<>(owner, std::move(function)));
  }

  /// False for an empty handle and once the tween is over; nothing else has any effect then.
  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  void Kill() const;
  /// Jumps to the end. An endless tween has none, and is only killed.
  void Complete() const;
  Until operator co_await() const;

 private:
  template <class Change>
  Tween With(Change change) const;

  std::weak_ptr<RunningTween> _running;
};

}  // namespace VL
