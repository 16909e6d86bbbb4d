/*
 * Plays the turn banner as several strands that overlap by timing and do not wait for one another.
 * CallTurnChange resets the parts, starts the base and the lines at once, lets the circle flash
 * after 0.2 seconds, reveals the number in a task, and begins the exit after 1 second. Changing
 * one duration can therefore shift what is still moving when TurnClose starts.
 */
#include "battle/hud/PartsTurnEffect.h"

#include "app/screen/MVPManager.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"

namespace VL {
namespace {

const RegisterComponent<PartsTurnEffect> REGISTRATION("PartsTurnEffect");

constexpr float FADE_TIME = 0.5f;
constexpr float LINE_ENTRY_TIME = 1.5f;
constexpr float LINE_EXIT_TIME = 0.3f;
constexpr float CIRCLE_DELAY = 0.2f;
constexpr float WIPE_TIME = 0.4f;
constexpr float CLOSE_DELAY = 1;

}  // namespace

Ref<PartsTurnEffect> PartsTurnEffect::CreateTurnEffect() {
  return Instantiate<PartsTurnEffect>("PartsTurnEffect", MVPManager::Inst().SubCanvas());
}

void PartsTurnEffect::Bind(Binder& children) {
  children(_turnBase, "turnBase")(_turnNoBase, "turnNoBase")(_turnLineTop, "lineTop")(_turnLineBottom, "lineBottom");
  children(_turnCircle, "circle")(_turnCountEffect, "countEffect")(_turnNoText, "turnNo");
}

void PartsTurnEffect::Init() {
  for (const Ref<Node>& part : {_turnBase, _turnNoBase, _turnCircle}) part->SetAlpha(0);
  // The top line starts one width to the right and the bottom one to the left; TurnClose later
  // sends them out on the opposite sides.
  _turnLineTop->SetX(_turnLineTop->Width());
  _turnLineBottom->SetX(-_turnLineBottom->Width());
  _turnCountEffect->SetWipe(0);
  _turnNoText->SetText("");
}

void PartsTurnEffect::CallTurnChange(int turnNo, Action<> turnChangeAction, Action<> turnEffectComplete) {
  Init();
  Tween::Fade(_turnBase, 1, FADE_TIME);
  for (const Ref<Node>& line : {_turnLineTop, _turnLineBottom}) {
    Tween::MoveX(line, 0, LINE_ENTRY_TIME).SetEase(Ease::OutQuint);
  }
  Tween::DelayedCall(CIRCLE_DELAY, {this, &PartsTurnEffect::FlashCircle}).SetUnscaled();
  StartTask(RevealCount(turnNo, std::move(turnChangeAction)));
  Tween::DelayedCall(CLOSE_DELAY, {this, [=, this] { TurnClose(turnEffectComplete); }}).SetUnscaled();
}

void PartsTurnEffect::FlashCircle() {
  _turnCircle->SetScale(0);
  Tween::Scale(_turnCircle, 1, FADE_TIME);
  // Two yoyo loops fade the circle in and out again, half a second each way.
  Tween::Fade(_turnCircle, 1, FADE_TIME).SetLoops(2, Loop::Yoyo);
}

Task PartsTurnEffect::RevealCount(int turnNo, Action<> turnChangeAction) {
  const Action<float> wipe{this, [this](float progress) { _turnCountEffect->SetWipe(progress); }};
  co_await Tween::Fade(_turnNoBase, 1, FADE_TIME);
  _turnNoText->SetText(std::to_string(turnNo));
  co_await Tween::Number(0, 0.5f, WIPE_TIME, wipe);
  // Comes about 0.9 seconds into the banner, after the 0.5 second fade and the first 0.4 second
  // half of the wipe. The second half is not awaited and runs on into the exit.
  turnChangeAction();
  Tween::Number(0.5f, 1, WIPE_TIME, wipe);
}

void PartsTurnEffect::TurnClose(Action<> turnEffectComplete) {
  // The entry takes 1.5 seconds but the exit begins after 1, so the entry tweens are still running
  // and would pull the lines back to 0.
  Tween::KillMotion(_turnLineTop);
  Tween::KillMotion(_turnLineBottom);
  Tween::MoveX(_turnLineTop, -_turnLineTop->Width(), LINE_EXIT_TIME).SetEase(Ease::InQuint);
  Tween::MoveX(_turnLineBottom, _turnLineBottom->Width(), LINE_EXIT_TIME).SetEase(Ease::InQuint);
  Tween::Fade(_turnNoBase, 0, FADE_TIME).SetEase(Ease::InQuint);
  // The base takes 0.5 seconds to fade against 0.3 for the lines, so the end is reported here,
  // about 1.5 seconds after the start.
  Tween::Fade(_turnBase, 0, FADE_TIME).SetEase(Ease::InQuint).OnComplete(std::move(turnEffectComplete));
}

}  // namespace VL
