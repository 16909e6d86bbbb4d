/*
 * Picks how a place changes by comparing who stands on it now and before, and on the other two.
 */
#include "scenario/view/CharacterFadeType.h"

#include <algorithm>

namespace VL {

CharacterFadeType GetFadeType(const Lineup& now, const Lineup& previous, bool isEffect) {
  using enum CharacterFadeType;
  if (now.own != 0) {
    if (std::ranges::count(previous.others, now.own) > 0) return Shift;
    if (previous.own != 0) return InFrame;
    return isEffect ? EffectIn : FadeIn;
  }
  if (isEffect) return EffectOut;
  // Whoever is now on another place arrives there by Shift, so this place just empties.
  return previous.own == 0 || std::ranges::count(now.others, previous.own) > 0 ? OutFrame : FadeOut;
}

const char* NameOf(CharacterFadeType type) {
  // Indexed by the enum's value, so both must keep the same order.
  constexpr const char* NAMES[] = {"EffectIn", "FadeIn", "InFrame", "Shift", "EffectOut", "FadeOut", "OutFrame"};
  return NAMES[static_cast<int>(type)];
}

}  // namespace VL
