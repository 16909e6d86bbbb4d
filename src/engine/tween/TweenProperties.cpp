/*
 * Makes tweens for nodes, graphics, images, scroll views and plain numbers. Most functions pick a
 * getter and a setter, or an offset function, and pass them through Towards or Displace to Begin,
 * which hands a PropertyTween to the TweenRunner. What it hands over is a starter: called, it
 * reads the property's value at that moment and returns the function that writes the value for a
 * given time and ease. Punches and shakes work out their peaks earlier, when the tween is made,
 * and only add them to the start value.
 */
#include <cmath>
#include <functional>
#include <vector>

#include "engine/draw/Image.h"
#include "engine/input/ScrollView.h"
#include "engine/scene/Node.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"

// The functions made here hold plain references: a tween is never shown once its target is gone.

namespace VL {
namespace {

/// A property of a node that has an x and a y.
struct BoxProperty {
  Vec2 (Node::*get)() const;
  void (Node::*set)(Vec2);
};

constexpr BoxProperty POSITION{&Node::Position, &Node::SetPosition};
constexpr BoxProperty LOCAL_POSITION{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr BoxProperty WORLD_POSITION{&Node::WorldPosition, &Node::SetWorldPosition};
constexpr BoxProperty SIZE{&Node::SizeDelta, &Node::SetSizeDelta};
constexpr BoxProperty SCALE{&Node::Scale, &Node::SetScale};

// The target's lifetime and the channel are what TweenRunner::Kill later selects by, so a tween on
// the wrong channel would outlive a kill meant for it.
Tween Begin(const Lifetime& target, TweenChannel channel, float duration, PropertyTween::Starter start) {
  return TweenRunner::Inst().Add(std::make_shared<PropertyTween>(target, channel, duration, std::move(start)));
}

template <class Value, class Get, class Set>
Tween Towards(const Lifetime& target, TweenChannel channel, Value to, float duration, Get get, Set set) {
  return Begin(target, channel, duration, [=] {
    // `from` is read when the starter runs, not when the tween is made, so a tween that starts
    // late goes on from where the property is by then. At time 1 the target value itself is set,
    // so neither rounding nor the ease can leave the property beside it.
    return [=, from = get()](float time, Ease ease) { set(time < 1 ? Lerp(from, to, Eased(ease, time)) : to); };
  });
}

Tween Towards(Node& node, BoxProperty property, Vec2 to, float duration) {
  return Towards(node.Life(), TweenChannel::Motion, to, duration, std::bind_front(property.get, &node),
                 std::bind_front(property.set, &node));
}

Tween Towards(Node& node, BoxProperty property, Axis axis, float to, float duration) {
  const auto get = [=, &node] { return (node.*property.get)()[axis]; };
  const auto set = [=, &node](float value) {
    // Both coordinates are read afresh at every step and only one is replaced. A tween of X and a
    // tween of Y on the same property can thus run side by side without undoing each other.
    Vec2 both = (node.*property.get)();
    both[axis] = value;
    (node.*property.set)(both);
  };
  return Towards(node.Life(), TweenChannel::Motion, to, duration, get, set);
}

/// Adds `offset(time, ease)` to the value that the property had at the start.
template <class Offset>
Tween Displace(Node& node, BoxProperty property, float duration, Offset offset) {
  // Unlike Towards, this has no final value to snap to: the property ends at its start plus
  // whatever `offset` gives at time 1. An offset that ends at zero brings it back to where it was.
  return Begin(node.Life(), TweenChannel::Motion, duration, [=, &node] {
    return [=, &node, from = (node.*property.get)()](float time, Ease ease) {
      (node.*property.set)(from + offset(time, ease));
    };
  });
}

/// Goes from rest through `peaks` and back to rest. Swing number n takes n shares of the time, so that it slows down.
auto SwingThrough(std::vector<Vec2> peaks) {
  // The closing peak is rest itself, so n given peaks make n + 1 swings.
  peaks.emplace_back();
  return [peaks](float time, Ease ease) {
    // Three peaks, rest included, make 1 + 2 + 3 = 6 shares. At time 0.5, 3 shares have passed:
    // the first swing uses up 1 and the second 2, so the third is just beginning and the result is
    // the second peak.
    float shares = time * static_cast<float>(peaks.size() * (peaks.size() + 1) / 2);
    for (size_t i = 0; i < peaks.size(); ++i) {
      const auto length = static_cast<float>(i + 1);
      // The ease shapes each swing by itself, not the tween as a whole.
      if (shares < length) return Lerp(i == 0 ? Vec2() : peaks[i - 1], peaks[i], Eased(ease, shares / length));
      shares -= length;
    }
    // Reached at time 1, when the shares are used up.
    return Vec2();
  };
}

// Vibrato counts swings per second: 10 over 0.5 seconds gives 5. The last swing is the way back to
// rest, so the minimum of 2 guarantees at least one peak.
int CountSwings(int vibrato, float duration) {
  return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
}

// Falls evenly from 1 without reaching 0 for the peaks: with 5 swings, the four peaks get 1, 0.8,
// 0.6 and 0.4.
float Decay(int swing, int swings) { return 1 - static_cast<float>(swing) / static_cast<float>(swings); }

// Odd peaks point the other way, scaled by elasticity. With 5 swings and an elasticity of 0.5, the
// peaks are 1, -0.4, 0.6 and -0.2 times the punch; with an elasticity of 0, the node only returns
// to rest between peaks.
auto Punch(Vec2 punch, float duration, int vibrato, float elasticity) {
  const int swings = CountSwings(vibrato, duration);
  std::vector<Vec2> peaks;
  for (int i = 0; i < swings - 1; ++i) peaks.push_back(punch * Decay(i, swings) * (i % 2 == 0 ? 1 : -elasticity));
  return SwingThrough(std::move(peaks));
}

}  // namespace

Tween Tween::Move(TweenedNode target, Vec2 position, float duration) {
  return Towards(target.node, POSITION, position, duration);
}

Tween Tween::MoveX(TweenedNode target, float x, float duration) {
  return Towards(target.node, POSITION, Axis::X, x, duration);
}

Tween Tween::MoveY(TweenedNode target, float y, float duration) {
  return Towards(target.node, POSITION, Axis::Y, y, duration);
}

// The offset counts from where the node is when the tween starts, not from where it is at this
// call.
Tween Tween::MoveBy(TweenedNode target, Vec2 offset, float duration) {
  return Displace(target.node, POSITION, duration, [=](float time, Ease ease) { return offset * Eased(ease, time); });
}

Tween Tween::MoveLocal(TweenedNode target, Vec2 localPosition, float duration) {
  return Towards(target.node, LOCAL_POSITION, localPosition, duration);
}

Tween Tween::MoveLocalX(TweenedNode target, float x, float duration) {
  return Towards(target.node, LOCAL_POSITION, Axis::X, x, duration);
}

Tween Tween::MoveLocalY(TweenedNode target, float y, float duration) {
  return Towards(target.node, LOCAL_POSITION, Axis::Y, y, duration);
}

Tween Tween::MoveWorld(TweenedNode target, Vec2 worldPosition, float duration) {
  return Towards(target.node, WORLD_POSITION, worldPosition, duration);
}

Tween Tween::Resize(TweenedNode target, Vec2 sizeDelta, float duration) {
  return Towards(target.node, SIZE, sizeDelta, duration);
}

Tween Tween::Scale(TweenedNode target, Vec2 scale, float duration) {
  return Towards(target.node, SCALE, scale, duration);
}

Tween Tween::Scale(TweenedNode target, float scale, float duration) { return Scale(target, {scale, scale}, duration); }

Tween Tween::ScaleX(TweenedNode target, float x, float duration) {
  return Towards(target.node, SCALE, Axis::X, x, duration);
}

Tween Tween::ScaleY(TweenedNode target, float y, float duration) {
  return Towards(target.node, SCALE, Axis::Y, y, duration);
}

// Degrees are blended as plain numbers, with no search for the shorter way round: from 350 to 10
// the node turns back through 180.
Tween Tween::Rotate(TweenedNode target, float degrees, float duration) {
  return Towards(target.node.Life(), TweenChannel::Motion, degrees, duration,
                 std::bind_front(&Node::Rotation, &target.node), std::bind_front(&Node::SetRotation, &target.node));
}

Tween Tween::Jump(TweenedNode target, Vec2 position, float height, int jumps, float duration) {
  Node& node = target.node;
  const auto start = [=, &node] {
    return [=, &node, from = node.Position()](float time, Ease ease) {
      const float share = Eased(ease, time);
      // Cuts the whole way into equal jumps, each running from 0 to 1. With 2 jumps, a share of
      // 0.25 is the middle of the first, and a share of 1 wraps to 0, which puts the node on the
      // ground at the end.
      const float arc = std::fmod(share * static_cast<float>(jumps), 1.0f);
      // The parabola 4a(1 - a) is 0 at both ends of a jump and 1 in its middle, so `height` is the
      // true top above the straight path.
      node.SetPosition(Lerp(from, position, share) + Vec2{0, 4 * height * arc * (1 - arc)});
    };
  };
  // The ease bends the share that the jumps are cut from, so a linear one gives each jump the same
  // time.
  return Begin(node.Life(), TweenChannel::Motion, duration, start).SetEase(Ease::Linear);
}

Tween Tween::PunchPosition(TweenedNode target, Vec2 punch, float duration, int vibrato, float elasticity) {
  return Displace(target.node, POSITION, duration, Punch(punch, duration, vibrato, elasticity));
}

// The punch is added to the scale, not multiplied with it: from a scale of 1, a punch of 0.2 peaks
// first at 1.2.
Tween Tween::PunchScale(TweenedNode target, Vec2 punch, float duration, int vibrato, float elasticity) {
  return Displace(target.node, SCALE, duration, Punch(punch, duration, vibrato, elasticity));
}

Tween Tween::PunchRotation(TweenedNode target, float degrees, float duration, int vibrato, float elasticity) {
  Node& node = target.node;
  // Punch works on vectors, so the degrees travel in x and y stays 0.
  const auto swing = Punch({degrees, 0}, duration, vibrato, elasticity);
  return Begin(node.Life(), TweenChannel::Motion, duration, [=, &node] {
    return [=, &node, from = node.Rotation()](float time, Ease ease) { node.SetRotation(from + swing(time, ease).x); };
  });
}

Tween Tween::Shake(TweenedNode target, Vec2 strength, float duration, int vibrato, float randomness, bool fadeOut) {
  TweenRunner& runner = TweenRunner::Inst();
  const int swings = CountSwings(vibrato, duration);
  std::vector<Vec2> peaks;
  // Jitter runs from -1 to 1, so the first peak may lie in any direction.
  float angle = PI * runner.Jitter();
  for (int i = 0; i < swings - 1; ++i) {
    // Strength scales each axis by itself: with a y of 0, the node shakes only sideways.
    peaks.push_back(strength * Vec2{std::cos(angle), std::sin(angle)} * (fadeOut ? Decay(i, swings) : 1));
    // The next peak lies opposite this one, give or take `randomness` degrees. With 0 the shake
    // keeps to one line; with 90, a peak at 30 degrees is followed by one between 120 and 300.
    angle += PI + randomness * RADIANS_PER_DEGREE * runner.Jitter();
  }
  return Displace(target.node, POSITION, duration, SwingThrough(std::move(peaks)));
}

Tween Tween::Fade(const Ref<Node>& target, float alpha, float duration) {
  return Towards(target->Life(), TweenChannel::Fade, alpha, duration, std::bind_front(&Node::Alpha, target.Get()),
                 std::bind_front(&Node::SetAlpha, target.Get()));
}

Tween Tween::Fade(const Ref<Graphic>& target, float alpha, float duration) {
  return Towards(target->Life(), TweenChannel::Fade, alpha, duration, std::bind_front(&Graphic::Alpha, target.Get()),
                 std::bind_front(&Graphic::SetAlpha, target.Get()));
}

// On another channel than Fade, so killing a graphic's fades leaves its tint running.
Tween Tween::Tint(const Ref<Graphic>& target, Color color, float duration) {
  return Towards(target->Life(), TweenChannel::Other, color, duration,
                 std::bind_front(&Graphic::GetColor, target.Get()), std::bind_front(&Graphic::SetColor, target.Get()));
}

Tween Tween::Fill(const Ref<Image>& target, float amount, float duration) {
  return Towards(target->Life(), TweenChannel::Other, amount, duration,
                 std::bind_front(&Image::FillAmount, target.Get()),
                 std::bind_front(&Image::SetFillAmount, target.Get()));
}

Tween Tween::Scroll(const Ref<ScrollView>& target, Axis axis, float normalizedPosition, float duration) {
  // Binding the axis after the target leaves a getter without arguments and a setter that takes
  // just the value, as Towards needs.
  return Towards(target->Life(), TweenChannel::Other, normalizedPosition, duration,
                 std::bind_front(&ScrollView::NormalizedPosition, target.Get(), axis),
                 std::bind_front(&ScrollView::SetNormalizedPosition, target.Get(), axis));
}

Tween Tween::Number(float from, float to, float duration, Action<float> set) {
  // There is no property to read, so the getter gives back the fixed start. The tween's target is
  // the owner of the callback.
  return Towards(set.Owner(), TweenChannel::Other, to, duration, [from] { return from; }, set);
}

Tween Tween::DelayedCall(float seconds, Action<> call) {
  // A tween that writes nothing and only lets the time pass. As it belongs to the callback's
  // owner, killing that owner's tweens ends the wait as well.
  return Begin(call.Owner(), TweenChannel::Other, seconds, [] { return [](float, Ease) {}; }).OnComplete(call);
}

}  // namespace VL
