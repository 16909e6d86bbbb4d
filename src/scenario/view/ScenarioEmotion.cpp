/*
 * Shows an emotion mark and gives each kind its own movement. Play finds the picture, resets the
 * node and keeps in _awaited the tween that Animate returns; tweens that a helper starts beside it
 * run on their own. Reset undoes what the animations do to position, scale and colour, so that
 * each begins from the same state.
 */
#include "scenario/view/ScenarioEmotion.h"

#include <cmath>

#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "scenario/view/ECharaEffect.h"
#include "scenario/view/ScenePictures.h"

namespace VL {
namespace {

const RegisterComponent<ScenarioEmotion> REGISTRATION("ScenarioEmotion");

}  // namespace

void ScenarioEmotion::Bind(Binder& children) {
  children(_icon, ".")(_cover, "Cover");
  _home = GetNode().Position();
}

void ScenarioEmotion::Reset() {
  // The node, the icon and the cover each carry tweens of their own, so all three have to be
  // stopped.
  Tween::Kill(GetNode());
  Tween::Kill(_icon);
  Tween::Kill(_cover);
  GetNode().SetPosition(_home);
  GetNode().SetScale(1);
  _icon->SetColor(Color::WHITE);
  _icon->SetSprite(nullptr);
  _cover->SetActive(false);
  SetActive(false);
}

void ScenarioEmotion::Play(int effectId) {
  const SpritePtr picture = ScenePictures::Emotion(effectId);
  // Leaves before Reset, so a code without a picture does not wipe the mark already shown.
  if (!picture) return LogError(fmt::format("not found : {}", effectId));
  Reset();
  _icon->SetSprite(picture);
  SetActive(true);
  _awaited = Animate(effectId);
}

Tween ScenarioEmotion::Animate(int effectId) {
  switch (ECharaEffect{effectId}) {
    using enum ECharaEffect;
    case EXCLAMATION:
    case STAR: return SetFlashEmotion(1);
    case QUESTION_2: return SetFlashEmotion(2);
    case EXCLAMATION_2: return SetPunchScaleEmotion({0.2f, 0.2f});
    case IMPACT: return SetPunchScaleEmotion({0.2f, 0});
    case SILENCE: return SetSilenceEmotion();
    case QUESTION:
    case FLICK:
    case SIGH: return SetFadeInOutEmotion();
    case PANIC: return SetDropDownEmotion(0.5f);
    case SINK: return SetDropDownEmotion(0.3f);
    case GOOD: return Tween::Jump(this, _home, 8, 2, 1).SetEase(Ease::Linear);
    case HEART: return Tween::PunchPosition(this, {10, 10}, 1, 1, 1);
    case LAUGH:
    // Four loops of 0.2 seconds go down, up, down and up, so the scale ends at 1 again.
    case ANGRY: return Tween::Scale(this, 0.7f, 0.2f).SetEase(Ease::Linear).SetLoops(4, Loop::Yoyo);
    case HAZY: return SetShakeScaleEmotion();
    case SHY: return SetShyEmotion();
    // The picture still shows, but stands still and gives nothing to wait for.
    default: return {};
  }
}

Tween ScenarioEmotion::SetFlashEmotion(int loops) {
  // With loops at 2 the icon fades out twice and then back in, in 0.6 seconds altogether.
  return Tween::Sequence(_icon).Append(Tween::Fade(_icon, 0, 0.2f).SetLoops(loops)).Append(Tween::Fade(_icon, 1, 0.2f));
}

Tween ScenarioEmotion::SetPunchScaleEmotion(Vec2 punch) {
  _icon->SetAlpha(0);
  // Over after 0.3 seconds, before the punch of 0.5, so it is enough to return the punch.
  Tween::Fade(_icon, 1, 0.3f);
  return Tween::PunchScale(this, punch, 0.5f, 1, 0);
}

Tween ScenarioEmotion::SetSilenceEmotion() {
  _cover->SetActive(true);
  // The last run left the cover with no width, and Reset only hides it.
  _cover->SetScale(1);
  return Tween::ScaleX(_cover, 0, 1);
}

Tween ScenarioEmotion::SetFadeInOutEmotion() {
  _icon->SetAlpha(0);
  Tween::Sequence(_icon).Append(Tween::Fade(_icon, 1, 1)).Append(Tween::Fade(_icon, 0, 1));
  // The two fades take 2 seconds, and the empty tween keeps them from being waited for.
  return {};
}

// The speed is a duration in seconds: PANIC at 0.5 drops more slowly than SINK at 0.3.
Tween ScenarioEmotion::SetDropDownEmotion(float speed) {
  GetNode().SetY(_home.y + 30);
  return Tween::MoveY(this, _home.y, speed);
}

Tween ScenarioEmotion::SetShakeScaleEmotion() {
  constexpr int SWINGS = 10;
  // Well off a half turn, so that no swing repeats another.
  constexpr float TURN = 137 * RADIANS_PER_DEGREE;
  const Tween shake = Tween::Sequence(GetNode());
  for (int i = 1; i <= SWINGS; ++i) {
    // Strength falls from 0.9 at the first swing to 0 at the tenth, so the scale ends at 1. The
    // first swing, at 137 degrees, goes to about 0.34 by 1.61.
    const float angle = TURN * static_cast<float>(i), strength = 1 - static_cast<float>(i) / SWINGS;
    shake.Append(Tween::Scale(this, Vec2{1, 1} + Vec2{std::cos(angle), std::sin(angle)} * strength, 1.0f / SWINGS));
  }
  return shake;
}

Tween ScenarioEmotion::SetShyEmotion() {
  _icon->SetAlpha(0);
  GetNode().SetScale(0);
  GetNode().SetY(_home.y - 10);
  Tween::MoveY(this, _home.y, 0.5f);
  Tween::Scale(this, 1, 0.3f);
  // Lasts as long as the rise and longer than the growth, so waiting for it covers all three.
  return Tween::Fade(_icon, 1, 0.5f);
}

}  // namespace VL
