/*
 * Sets an icon's opacity and fades it in after a delay.
 */
#include "inventory/parts/RewardIcon.h"

#include "engine/Ui.h"
#include "engine/tween/Tween.h"

namespace VL {
namespace {

constexpr float FADE_DURATION = 0.5f;

}  // namespace

void RewardIcon::SetItemAlpha(float alpha) { GetNode().SetAlpha(alpha); }

void RewardIcon::ItemGetAnimation(float delay) {
  Tween::KillFade(this);
  SetItemAlpha(0);
  // Unscaled time keeps the reveal running while the game's time is slowed or stopped.
  Tween::Fade(GetNode(), 1, FADE_DURATION).SetDelay(delay).SetUnscaled();
}

}  // namespace VL
