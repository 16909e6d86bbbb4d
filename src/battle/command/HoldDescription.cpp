/*
 * Sets a description's text and size and fades its node in after a short delay. Showing, hiding
 * and fading out all cancel a running fade first, so a late tween cannot bring the box back.
 */
#include "battle/command/HoldDescription.h"

#include "base/Strings.h"
#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"

namespace VL {
namespace {

const RegisterComponent<HoldDescription> REGISTRATION("HoldDescription");

constexpr int LONG_TEXT = 70;
constexpr float NORMAL_SIZE = 24;
constexpr float SMALL_SIZE = 20;

}  // namespace

void HoldDescription::Bind(Binder& children) { children(_text, "descriptionText"); }

void HoldDescription::Show(std::string_view description) {
  const bool isLong = Strings::Utf16Length(description) >= LONG_TEXT;
  _text->SetText(description);
  _text->SetFontSize(isLong ? SMALL_SIZE : NORMAL_SIZE);
  _text->SetMinFontSize(isLong ? SMALL_SIZE : 0);
  // Starts from alpha 0, so a second hold does not begin half visible.
  Hide();
  Tween::Fade(GetNode(), 1, 0.4f).SetDelay(0.2f);
}

void HoldDescription::FadeOut() {
  Tween::KillFade(this);
  Tween::Fade(GetNode(), 0, 0.2f);
}

void HoldDescription::Hide() {
  Tween::KillFade(this);
  GetNode().SetAlpha(0);
}

}  // namespace VL
