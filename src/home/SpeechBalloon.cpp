/*
 * Shows and hides a balloon through one tween handle, which Say and Hide kill first so that an
 * earlier fade cannot go on.
 */
#include "home/SpeechBalloon.h"

#include "base/Strings.h"
#include "engine/Ui.h"
#include "engine/text/Text.h"

namespace VL {
namespace {

const RegisterComponent<SpeechBalloon> REGISTRATION("SpeechBalloon");

constexpr float FADE_IN_TIME = 0.2f;
constexpr float READING_TIME = 5;
constexpr float FADE_OUT_TIME = 0.5f;

}  // namespace

void SpeechBalloon::Bind(Binder& children) { children(_balloonText, "balloonText"); }

void SpeechBalloon::SetMessage(std::string_view message) {
  _balloonText->SetText(Strings::Replace(Strings::Replace(message, "\\n", "\n"), "¥n", "\n"));
}

void SpeechBalloon::Say(std::string_view message) {
  SetMessage(message);
  _balloonTween.Kill();
  _balloonTween = Tween::Fade(GetNode(), 1, FADE_IN_TIME).OnComplete(this, [this] {
    // The handle now holds the second tween, so the reading time can be interrupted too.
    _balloonTween = Tween::Fade(GetNode(), 0, FADE_OUT_TIME).SetDelay(READING_TIME).SetUnscaled();
  });
}

void SpeechBalloon::Hide() {
  _balloonTween.Kill();
  // Killing the tween does not hide a balloon that is partly or fully visible.
  GetNode().SetAlpha(0);
}

}  // namespace VL
