/*
 * Shows one line of speech and types it out. SetBalloon must come before SetTips, since it clears
 * the old tips and starts the typewriter by which the new ones are hidden or shown. Update then
 * types on and reveals each tip with its word, while SetMainColor runs the pop or the slide as a
 * task of its own.
 */
#include "scenario/view/PartsBalloon.h"

#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "scenario/view/ScenePictures.h"
#include "ui/text/PartsBalloonTips.h"

namespace VL {
namespace {

const RegisterComponent<PartsBalloon> REGISTRATION("PartsBalloon");

constexpr Color DARK_COLOR = Color::Bytes(210, 210, 210);
constexpr float ANIMATION_SECONDS = 0.15f;

}  // namespace

void PartsBalloon::Bind(Binder& children) {
  children(_balloonRect, "body")(_balloonImage, "picture")(_balloonText, "line");
  children(_balloonLeft, "leftTail")(_balloonRight, "rightTail");
}

void PartsBalloon::SetBalloon(SpeakerType speaker, BalloonType balloonType, std::string msg) {
  // The tips are kept and hidden, not destroyed: SetTips takes them up again by index.
  for (const Ref<PartsBalloonTips>& tip : _arTips) tip->SetActive(false);
  _hiddenTips.clear();

  _balloonImage->SetSprite(ScenePictures::Balloon(ToInt(balloonType)));
  SetTails(speaker, balloonType);
  if (balloonType == BalloonType::Impact) {
    Tween::KillMotion(_balloonImage, true);
    Tween::Shake(_balloonImage, {50, 0}, 0.6f, 20, 0);
  }

  _typewriter = Typewriter(std::move(msg));
  _balloonText->SetText(_typewriter.Shown());
}

void PartsBalloon::SetTails(SpeakerType speaker, BalloonType balloonType) {
  const SpritePtr tail = ScenePictures::BalloonTail(ToInt(balloonType));
  _balloonLeft->SetSprite(tail);
  _balloonRight->SetSprite(tail);
  // INVALID itself passes and hides both tails; a value outside the range leaves them as the last
  // line had them.
  if (speaker < SpeakerType::INVALID || speaker > SpeakerType::LR) return;
  _balloonLeft->SetActive(speaker == SpeakerType::LEFT || speaker == SpeakerType::LR);
  _balloonRight->SetActive(speaker != SpeakerType::INVALID && speaker != SpeakerType::LEFT);
}

void PartsBalloon::SetTips(const std::vector<TipsInfo>& tips, const Action<int>& callback) {
  while (_arTips.size() < tips.size()) _arTips.push_back(PartsBalloonTips::Create(_balloonText->GetNode()));
  for (size_t i = 0; i < tips.size(); ++i) {
    _arTips[i]->SetTips(*_balloonText, tips[i], callback);
    // A reading or a mark over a word that is not there yet would stand alone.
    if (_arTips[i]->IsActive()) _hiddenTips.emplace_back(_arTips[i], tips[i].wordStartIdx);
  }
  RevealTips();
}

void PartsBalloon::RevealTips() {
  // Once the line is done each waiting tip passes, wherever its word starts.
  const int shown = _typewriter.IsDone() ? INT32_MAX : _typewriter.ShownLength();
  std::erase_if(_hiddenTips, [shown](const auto& tip) {
    // A word that starts at 5 gets its tip when the shown length reaches 6, with its first
    // character.
    const bool isTyped = tip.second < shown;
    tip.first->SetActive(isTyped);
    return isTyped;
  });
}

void PartsBalloon::Update() {
  if (_typewriter.IsDone()) return;
  _typewriter.Advance();
  _balloonText->SetText(_typewriter.Shown());
  RevealTips();
}

void PartsBalloon::SetMainColor(bool isMain) {
  const Color color = isMain ? Color::WHITE : DARK_COLOR;
  for (const Ref<Image>& part : {_balloonImage, _balloonLeft, _balloonRight}) part->SetColor(color);
  // The balloons are dark, so it is the words that show which line is past.
  _balloonText->GetNode().SetAlpha(isMain ? 1 : 0.85f);
  // The last animation has to be brought to its end first, or the body could keep a half-grown
  // scale or a half-way height.
  EndAnim();
  _coAnim = StartTask(Animate(isMain));
}

Task PartsBalloon::Animate(bool isMain) {
  if (isMain) {
    _balloonRect->SetScale(0);
    Tween::Scale(_balloonRect, 1, ANIMATION_SECONDS);
  } else {
    // The field lifts the whole node by PITCH for the next line. Starting the body as far below
    // cancels that, so it seems to leave from where it stood.
    _balloonRect->SetY(-PITCH);
    Tween::MoveY(_balloonRect, 0, ANIMATION_SECONDS);
  }
  // The tweens are not awaited themselves; this equal wait keeps IsPlay true while they run.
  co_await Seconds(ANIMATION_SECONDS);
}

void PartsBalloon::EndAnim() {
  _coAnim.Stop();
  Tween::KillMotion(_balloonRect, true);
}

}  // namespace VL
