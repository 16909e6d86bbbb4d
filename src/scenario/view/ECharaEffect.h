#pragma once

namespace VL {

// The codes in a line's `left_effect`, `center_effect` and `right_effect`.
enum class ECharaEffect {
  // Movements.
  FADE_IN = 11,
  FADE_OUT = 12,
  JUMP = 13,
  SHAKE = 14,  // played as a close-up
  DOWN = 15,
  DOWN_DEEP = 16,
  SHAKE_2 = 17,
  JUMP_IN = 18,
  JUMP_OUT = 19,
  DEAD_OUT = 20,

  // Emotion marks.
  EXCLAMATION = 51,
  EXCLAMATION_2 = 52,
  SILENCE = 53,
  QUESTION = 54,
  QUESTION_2 = 55,
  PANIC = 56,
  FLICK = 57,
  GOOD = 58,
  HEART = 59,
  STAR = 60,
  SIGH = 61,
  LAUGH = 62,
  HAZY = 63,
  ANGRY = 64,
  SHY = 65,
  IMPACT = 66,
  SINK = 67
};

}  // namespace VL
