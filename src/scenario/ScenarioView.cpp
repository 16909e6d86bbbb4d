/*
 * Draws the scene and passes input outwards. Bind connects the child nodes and turns taps and menu
 * buttons into the public callbacks, while the log is opened and closed here without them.
 * ShowLine sends a text to a balloon, the telop or the popup, and SetSelect blocks the tap area
 * until an option is taken. Reset empties the stage but keeps the background, which Clear
 * releases.
 */
#include "scenario/ScenarioView.h"

#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/input/ScrollView.h"
#include "engine/layout/Layout.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "scenario/AutoSettings.h"
#include "scenario/view/ScenePictures.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

// This id loads no picture: SetBackGround fills the image with a solid colour instead.
constexpr int WHITE_BACKGROUND = 1;
constexpr float BACKGROUND_FADE_SECONDS = 1;
constexpr float TELOP_FADE_SECONDS = 1;
constexpr float POPUP_FADE_SECONDS = 0.2f;
/// A tap also lasts some frames, and must not count in each of them.
constexpr float HOLD_SECONDS = 0.3f;

}  // namespace

void ScenarioView::Bind(Binder& children) {
  children(_fadeImage, "fadeImage")(_backGround, "BackGround")(_cast, "cast")(_balloonField, "balloonField");
  children(_headline, "headline")(_special, "special")(_telop, "telop")(_telopText, "telopText");
  children(_balloonPopup, "balloonPopup")(_balloonPopupText, "balloonPopupText");
  children(_log, "log")(_logScroll, "logScroll")(_logText, "logText");
  BindTapArea(children);
  BindMenu(children);
}

void ScenarioView::BindTapArea(Binder& children) {
  children(_tapArea, "tapArea");
  _tapArea->OnClick(this, [this] {
    onTap();
    _special->Hide();
  });
  _tapArea->onHoldDown = {this, [this] {
                            _heldSeconds += Engine::Inst().DeltaTime();
                            // Once the limit is reached, onTap runs in every further frame of the
                            // hold: at 60 frames a second, from about the 18th. An open choice
                            // suspends this, so that holding cannot run past it.
                            if (_heldSeconds >= HOLD_SECONDS && !_special->IsChoosing()) onTap();
                          }};
  // Without this, the time of several short touches would add up and count as a hold.
  _tapArea->onExit = {this, [this] { _heldSeconds = 0; }};
}

void ScenarioView::BindMenu(Binder& children) {
  children(_top, "top")(_bottom, "bottom")(_menuList, "menuList")(_autoMenu, "autoMenu");
  children(_skipButton, "skipButton")(_speedButton, "speedButton");
  children.Get<EffectButton>("logButton").OnClick(this, &ScenarioView::OpenLog);
  children.Get<EffectButton>("closeButton").OnClick(this, [this] { _log->SetActive(false); });
  children.Get<EffectButton>("autoButton").OnClick(this, [this] { onAuto(true); });
  children.Get<EffectButton>("stopButton").OnClick(this, [this] { onAuto(false); });
  _skipButton->OnClick(this, [this] { onSkip(); });
  _speedButton->OnClick(this, [this] { onNextSpeed(); });
}

void ScenarioView::Reset() {
  _cast->InitCharacter();
  _balloonField->Reset();
  _headline->Clear();
  _special->Hide();
  ResetTelop();
  _balloonPopup->SetActive(false);
  _log->SetActive(false);
  _backlog.clear();
  // A choice left unanswered in the last scene would otherwise keep the tap area switched off.
  _tapArea->SetInteractable(true);
  _heldSeconds = 0;
  LockScreen(false);
}

void ScenarioView::Clear() {
  // Forgets the last id, so that the next scene loads its picture even if it uses the same
  // background.
  _bgID = 0;
  _fadeImage->SetSprite(nullptr);
  _backGround->SetSprite(nullptr);
  _cast->InitCharacter();
}

void ScenarioView::SetFirst(bool isFirst) { _skipButton->SetInteractable(!isFirst); }

void ScenarioView::ShowAuto(const AutoSettings& settings) {
  _menuList->SetActive(!settings.IsPlay());
  _autoMenu->SetActive(settings.IsPlay());
  // The speed is kept in tenths: 15 is shown as 1.5.
  _speedButton->SetLabel(fmt::format("{:.1f}", static_cast<float>(settings.GetSpeed()) / 10));
}

void ScenarioView::LockScreen(bool isLock) {
  _top->SetActive(!isLock);
  _bottom->SetActive(!isLock);
}

bool ScenarioView::SetBackGround(int bgID) {
  if (bgID == _bgID) return false;
  // Stores the new id and tests the old one. White was drawn without a sprite, so the cover image
  // gets the solid colour rather than a copy.
  if (std::exchange(_bgID, bgID) == WHITE_BACKGROUND) {
    _fadeImage->SetSolid(Color::WHITE);
  } else {
    _fadeImage->SetSprite(_backGround->GetSprite());
  }
  // A fade still running would go on changing the alpha of the new picture.
  Tween::Kill(_backGround);

  if (bgID == WHITE_BACKGROUND) {
    _backGround->SetSolid(Color::WHITE);
    return true;
  }
  _backGround->SetSprite(ScenePictures::Background(bgID));
  // A missing picture is only logged. Its id is stored by now, so asking for it again returns
  // false and does not retry.
  if (!_backGround->GetSprite()) LogError(fmt::format("Image not found : {}", bgID));
  _backGround->SetAlpha(0);
  Tween::Fade(_backGround, 1, BACKGROUND_FADE_SECONDS);
  return true;
}

void ScenarioView::ShowLine(SpeakerType speaker, BalloonType type, const std::string& text,
                            const std::vector<TipsInfo>& tips) {
  // These two types are handled before the check for empty text, so an empty string still opens
  // the telop or the popup, whereas a balloon is left as it was. The tips are used by balloons
  // alone.
  if (type == BalloonType::Alpha) return SetTelop(text);
  if (type == BalloonType::BalloonPopup) return SetBalloonPopup(text);
  if (type == BalloonType::None || text.empty()) return;
  _balloonField->Say(speaker, type, text, tips, {_special, &ScenarioSpecialPanel::SetKeyword});
}

void ScenarioView::SetTelop(const std::string& msg) {
  Tween::Kill(_telopText);
  _telop->SetActive(true);
  _telopText->SetText(msg);
  _telopText->SetAlpha(0);
  Tween::Fade(_telopText, 1, TELOP_FADE_SECONDS);
}

void ScenarioView::ResetTelop() {
  _telop->SetActive(false);
  Tween::Kill(_telopText);
}

void ScenarioView::SetBalloonPopup(const std::string& msg) {
  // Stops a fade-out begun by ResetBalloonPopup, whose end would switch off the popup that opens
  // here.
  Tween::Kill(_balloonPopup);
  _balloonPopup->SetActive(true);
  _balloonPopup->SetAlpha(0);
  _balloonPopupText->SetText(msg);
  Tween::Fade(_balloonPopup, 1, POPUP_FADE_SECONDS);
}

void ScenarioView::ResetBalloonPopup() {
  if (!_balloonPopup->IsActive()) return;
  Tween::Kill(_balloonPopup);
  // The node stays active until the fade is over, as it would vanish at once otherwise.
  Tween::Fade(_balloonPopup, 0, POPUP_FADE_SECONDS).OnComplete(this, [this] { _balloonPopup->SetActive(false); });
}

bool ScenarioView::SetSelect(const std::vector<TagSettings::SelectInfo>& sel,
                             Action<const TagSettings::SelectInfo&> callback) {
  // Comes before the check, so an empty list also closes a panel that is still open.
  _special->Hide();
  if (sel.empty()) return false;
  _tapArea->SetInteractable(false);
  _special->SetSelect(sel, {this, [this, callback](const TagSettings::SelectInfo& option) {
                              // Taps come back before the callback runs, so a callback that opens
                              // another choice can block them again.
                              _tapArea->SetInteractable(true);
                              callback(option);
                            }});
  return true;
}

// Adds one entry: the name in its own size, the text, then a blank line. An empty name or "0" gets
// no heading. The blank line is added even if both are empty.
void ScenarioView::AddLog(const std::string& name, const std::string& text) {
  if (!name.empty() && name != "0") _backlog += fmt::format("<size=25>{}</size>\n", name);
  if (!text.empty()) _backlog += text + "\n";
  _backlog += "\n";
  // A closed log is not updated here, because OpenLog sets the whole text anyway.
  if (_log->IsActive()) _logText->SetText(_backlog);
}

void ScenarioView::OpenLog() {
  _log->SetActive(true);
  _logText->SetText(_backlog);
  // The latest lines are the ones that a reader has missed.
  Layout::Rebuild(*_log);
  // The rebuild has to come first, so that the position refers to the height of the new text.
  _logScroll->SetNormalizedPosition(Axis::Y, 0);
}

}  // namespace VL
