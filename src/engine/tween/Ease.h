#pragma once

namespace VL {

/// How a tween spreads its change over its duration.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InQuint,
  OutQuint,
  InOutQuint,
  InOutFlash,  ///< Rests at either end and crosses quickly: in a yoyo loop it blinks.
};

constexpr Ease DEFAULT_EASE = Ease::OutQuad;

/// The share of the change that is done once `time` (0 to 1) of the duration has passed; exactly 0 and 1 at the ends.
float Eased(Ease ease, float time);

}  // namespace VL
