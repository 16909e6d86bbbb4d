#pragma once

#include <array>

namespace VL {

/// How a character's place changes from one row to the next.
enum class CharacterFadeType { EffectIn, FadeIn, InFrame, Shift, EffectOut, FadeOut, OutFrame };

/// The illustrations on one place and on the two others; 0 is nobody.
struct Lineup {
  int own = 0;
  std::array<int, 2> others{};
};

/// `isEffect` says that one of the row's motion codes makes the entrance or exit.
CharacterFadeType GetFadeType(const Lineup& now, const Lineup& previous, bool isEffect);
const char* NameOf(CharacterFadeType type);

}  // namespace VL
