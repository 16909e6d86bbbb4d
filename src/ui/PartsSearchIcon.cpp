/*
 * Runs a search animation as a chain of tweens: the loupe fades in, then the circles, then Burst
 * enlarges the loupe and the node is destroyed. `_isComplete` marks that the icon is on its way
 * out, set either by Burst or by CallStopSearch; it halts the rotation and makes later stop calls
 * do nothing.
 */
#include "ui/PartsSearchIcon.h"

#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/tween/Tween.h"

namespace VL {
namespace {

const RegisterComponent<PartsSearchIcon> REGISTRATION("PartsSearchIcon");

constexpr float DEGREES_PER_SECOND = 100;
constexpr float TIMER_WRAP = 360;

}  // namespace

Ref<PartsSearchIcon> PartsSearchIcon::Create(Node& parent, Vec2 createlocalPos) {
  const Ref<PartsSearchIcon> icon = Instantiate<PartsSearchIcon>("PartsSearchIcon", parent);
  icon->GetNode().SetLocalPosition(createlocalPos);
  return icon;
}

void PartsSearchIcon::Bind(Binder& children) {
  children(_outSideCircle, "outSideCircle")(_inSideCircle, "inSideCircle")(_loupe, "loupe");
}

void PartsSearchIcon::Awake() {
  PartsBase::Awake();
  HidePictures();
}

void PartsSearchIcon::Update() {
  if (_isComplete) return;
  _timer += Engine::Inst().DeltaTime();
  // At 360 s the circles have made 100 whole turns, so restarting from 0 causes no visible jump.
  if (_timer > TIMER_WRAP) _timer = 0;
  _inSideCircle->GetNode().SetRotation(_timer * DEGREES_PER_SECOND);
  _outSideCircle->GetNode().SetRotation(-_timer * DEGREES_PER_SECOND);
}

void PartsSearchIcon::HidePictures() {
  for (const Ref<Image>& picture : {_outSideCircle, _inSideCircle, _loupe}) picture->SetAlpha(0);
}

void PartsSearchIcon::KillTweener() {
  for (const Ref<Image>& picture : {_outSideCircle, _inSideCircle, _loupe}) Tween::Kill(picture);
}

void PartsSearchIcon::FadeCircles(float alpha, float duration, Action<> then) {
  Tween::Fade(_outSideCircle, alpha, duration);
  // Only one of the two equal fades carries `then`, so it runs once.
  Tween::Fade(_inSideCircle, alpha, duration).OnComplete(std::move(then));
}

void PartsSearchIcon::CallStartSearch(Action<> SearchAction) {
  HidePictures();
  KillTweener();
  Tween::Fade(_loupe, 1, 0.3f).OnComplete(this, [this, SearchAction] {
    FadeCircles(1, 0.5f, {this, [this, SearchAction] { Burst(SearchAction); }});
  });
}

void PartsSearchIcon::Burst(Action<> SearchAction) {
  // Set before the closing tweens start, so CallStopSearch can no longer interrupt them.
  _isComplete = true;
  FadeCircles(0, 0.3f);
  Tween::Scale(_loupe, 0.8f, 0.1f).OnComplete(this, [this, SearchAction] {
    Tween::Fade(_loupe, 0, 0.5f);
    Tween::Scale(_loupe, 5, 0.7f);
    // Destruction comes 0.4 s into the loupe's 0.5 s fade and 0.7 s growth, so neither reaches its
    // end. The search action is tied to the end of this delayed call.
    Tween::DelayedCall(0.4f, {this, &Component::DestroyNode}).OnKill(SearchAction);
  });
}

void PartsSearchIcon::CallStopSearch() {
  // The exchange tests and sets the flag together, so a second stop or a stop after Burst leaves
  // the running tweens alone.
  if (std::exchange(_isComplete, true)) return;
  KillTweener();
  _loupe->GetNode().SetScale(1);
  Tween::Fade(_loupe, 0, 0.3f);
  FadeCircles(0, 0.3f);
  // Outlasts the 0.3 s fades, so they finish before the node goes.
  Tween::DelayedCall(0.5f, {this, &Component::DestroyNode});
}

}  // namespace VL
