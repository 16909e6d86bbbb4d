/*
 * Shows one number of a countdown at a time as a picture that grows while it fades. Nothing here
 * counts: the caller must call UpdateTime for each number.
 */
#include "arena/live/widgets/PartsGvgCountDown.h"

#include <fmt/format.h>

#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/tween/Tween.h"

namespace VL {
namespace {

const RegisterComponent<PartsGvgCountDown> REGISTRATION("PartsGvgCountDown");

constexpr float BEAT = 1;
constexpr float SWELL = 1.3f;

}  // namespace

Ref<PartsGvgCountDown> PartsGvgCountDown::Create(Node& parent) {
  return Instantiate<PartsGvgCountDown>("PartsGvgCountDown", parent);
}

void PartsGvgCountDown::Bind(Binder& children) {
  children(_countDownImage, "countDownImage");
  _countDownRect = &_countDownImage->GetNode();
}

void PartsGvgCountDown::Init() { SetActive(false); }

void PartsGvgCountDown::UpdateTime(int number) {
  _countDownImage->LoadSprite(fmt::format("Textures/ui/guild_battle/count_{}", number));
  SetActive(true);
  // The last number ended transparent and enlarged, so both are reset first.
  _countDownImage->SetColor(Color::WHITE);
  _countDownRect->SetScale(1);
  // Tweens still running from an earlier number would otherwise work against the new pair.
  Tween::Kill(_countDownImage);
  Tween::KillMotion(_countDownRect);
  // InQuad starts slowly: after half the beat, alpha is still 0.75 and the scale only 1.075.
  Tween::Tint(_countDownImage, Color::WHITE.WithAlpha(0), BEAT).SetEase(Ease::InQuad);
  Tween::Scale(_countDownRect, SWELL, BEAT).SetEase(Ease::InQuad);
}

}  // namespace VL
