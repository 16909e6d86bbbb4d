/*
 * Shows tension as a coloured picture and cross-fades between colours by laying the old picture
 * over the new one and fading it out. Below the maximum the colour follows the range that the
 * tension is in. At the maximum each finished fade starts the next, until Stop ends the loop.
 */
#include "battle/party/TensionSign.h"

#include <fmt/format.h>

#include <array>

#include "engine/Ui.h"
#include "engine/draw/Image.h"

namespace VL {
namespace {

const RegisterComponent<TensionSign> REGISTRATION("TensionSign");

/// The percentage of the maximum from which the sign is orange.
constexpr float TENSION_BORDER = 30;
constexpr float FADE_TIME = 1;
constexpr std::array<std::string_view, 3> CYCLE{"sign_orange", "sign_red", "sign_black"};

}  // namespace

void TensionSign::Bind(Binder& children) { children(_sign, ".")(_fading, "fading"); }

void TensionSign::Reset() {
  Stop();
  SetPicture("sign_gray");
}

void TensionSign::Show(float tension, float tensionMax) {
  if (tension >= tensionMax) {
    // Repeated calls at the maximum must not restart the loop, or it would jump back to orange
    // each time.
    if (!_isCycling) Cycle(0);
    return;
  }
  Stop();
  // With a maximum of 200 the border is 200 / 100 * 30 = 60.
  const bool isHigh = tension >= tensionMax / 100 * TENSION_BORDER;
  const std::string_view name = isHigh ? "sign_orange" : tension > 0 ? "sign_green" : "sign_gray";
  if (name != _shown) CrossFadeTo(name);
}

void TensionSign::Stop() {
  _isCycling = false;
  _fade.Kill();
  _fading->SetAlpha(0);
}

void TensionSign::SetPicture(std::string_view name) {
  _shown = name;
  _sign->LoadSprite(fmt::format("Textures/ui/quest_battle/{}", name));
}

void TensionSign::CrossFadeTo(std::string_view name) {
  _fade.Kill();
  // The old sprite has to be copied before SetPicture replaces it.
  _fading->SetSprite(_sign->GetSprite());
  _fading->SetAlpha(1);
  SetPicture(name);
  _fade = Tween::Fade(_fading, 0, FADE_TIME);
}

void TensionSign::Cycle(size_t from) {
  _isCycling = true;
  const size_t next = (from + 1) % CYCLE.size();
  SetPicture(CYCLE[from]);
  CrossFadeTo(CYCLE[next]);
  _fade.OnComplete(this, [this, next] { Cycle(next); });
}

}  // namespace VL
