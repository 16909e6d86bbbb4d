/*
 * Plays a banner as a task that starts tweens and waits between them: two lines slide in from
 * opposite sides, a circle flares up, a word appears, and after 0.2 + 0.5 + 1 = 1.7 seconds it all
 * starts to leave. `LuckyInit` sets the state that `Play` starts from, so `LuckyEffect` runs it
 * first and can restart a banner halfway through.
 */
#include "character/ability/PartsAbilityLucky.h"

#include "engine/Ui.h"
#include "engine/tween/Tween.h"

namespace VL {
namespace {
const RegisterComponent<PartsAbilityLucky> REGISTRATION("PartsAbilityLucky");
}  // namespace

void PartsAbilityLucky::Bind(Binder& children) {
  children(_base, ".")(_topLine, "topLine")(_bottomLine, "bottomLine");
  children(_circle, "circle")(_circleOutline, "circleOutline")(_word, "word");
}

void PartsAbilityLucky::LuckyInit() {
  // The task goes first; left waiting, it would start new tweens on the parts that are reset here.
  _coLuckyEffect.Stop();
  for (const Ref<Node>& part : {_base, _topLine, _bottomLine, _circle, _circleOutline, _word}) Tween::Kill(part);
  for (const Ref<Node>& part : {_base, _circle, _circleOutline, _word}) part->SetAlpha(0);
  // The lines are hidden by place, not by alpha: each is shifted by its own full width.
  _topLine->SetX(_topLine->Width());
  _bottomLine->SetX(-_bottomLine->Width());
}

void PartsAbilityLucky::LuckyEffect() {
  LuckyInit();
  _coLuckyEffect = StartTask(Play());
}

Task PartsAbilityLucky::Play() {
  Tween::Fade(_base, 1, 0.5f);
  for (const Ref<Node>& line : {_topLine, _bottomLine}) Tween::MoveX(line, 0, 1.5f).SetEase(Ease::OutQuint);
  co_await Seconds(0.2f);

  _circle->SetScale(0);
  Tween::Scale(_circle, 1, 0.5f);
  Tween::Fade(_circle, 1, 0.5f).OnComplete(this, [this] { Tween::Fade(_circle, 0, 0.5f); });
  Tween::Fade(_circleOutline, 1, 0.5f);
  co_await Seconds(0.5f);

  Tween::Fade(_word, 1, 0.2f);
  co_await Seconds(1);
  SweepOut();
}

void PartsAbilityLucky::SweepOut() {
  // The word is left out because its fade of 0.2 seconds has ended during the wait of a second.
  for (const Ref<Node>& part : {_base, _topLine, _bottomLine, _circle, _circleOutline}) Tween::Kill(part);
  for (const Ref<Node>& part : {_word, _circleOutline}) Tween::Fade(part, 0, 0.2f);
  Tween::MoveX(_topLine, -_topLine->Width(), 0.3f).SetEase(Ease::InQuint);
  Tween::MoveX(_bottomLine, _bottomLine->Width(), 0.3f).SetEase(Ease::InQuint);
  for (const Ref<Node>& part : {_circle, _base}) Tween::Fade(part, 0, 0.5f).SetEase(Ease::InQuint);
}

}  // namespace VL
