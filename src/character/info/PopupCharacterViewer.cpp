/*
 * Shows a character's standing picture, cross-fades it with the dynamis form and plays voice lines
 * from a list of buttons. Init puts everything into its starting state: figure at 0, voices
 * closed, dynamis off. From then on two toggles work independently, one sliding the figure aside
 * for the voice window, the other fading the two pictures. Neither keeps a flag of its own; each
 * reads its state from whether the window or the dynamis picture is active.
 */
#include "character/info/PopupCharacterViewer.h"

#include "assets/AssetManager.h"
#include "assets/AssetPaths.h"
#include "character/ChoiceButton.h"
#include "engine/Ui.h"
#include "engine/audio/AudioClip.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PopupCharacterViewer> REGISTRATION("PopupCharacterViewer");

/// Other characters have no voices to offer.
constexpr std::pair<int, const char*> VoiceData_DynamisChara[] = {
    {AssetPaths::VOICE_ATTACK_01, "攻撃①"},      {AssetPaths::VOICE_ATTACK_02, "攻撃②"},
    {AssetPaths::VOICE_SKILL_01, "スキル発動①"}, {AssetPaths::VOICE_SKILL_02, "スキル発動②"},
    {AssetPaths::VOICE_SKILL_03, "スキル発動③"}, {AssetPaths::VOICE_DYNAMIS_ON, "デュナミス召喚"},
    {AssetPaths::VOICE_DAMAGE, "ダメージ"},      {AssetPaths::VOICE_ACTION_START, "行動開始"},
};

// The ordinary picture is loaded as version 1.
constexpr int DYNAMIS_STAND_VERSION = 3;
constexpr float BESIDE_VOICES_X = -150;
constexpr float SLIDE_TIME = 1;
constexpr float STAND_FADE_TIME = 0.2f;
constexpr float DYNAMIS_FADE_TIME = 0.3f;

/// Keeps the button lit for as long as the voice lasts.
void PlayVoice(const Ref<EffectButton>& button, int illustID, int voice, Tween& restore) {
  ShowAsChosen(*button, true);
  // With no clip the delay is 0, so the button does not stay lit.
  const AudioClipPtr clip = AssetManager::Inst().LoadPlayVoice(illustID, voice);
  // Pressing again during a voice starts the wait afresh. Otherwise, with a 3 second voice pressed
  // again after 2 seconds, the first timer would unlight the button 1 second into the replay.
  restore.Kill();
  restore = Tween::DelayedCall(clip ? clip->Length() : 0, {button, [button] { ShowAsChosen(*button, false); }});
  restore.SetUnscaled();
}

}  // namespace

void PopupCharacterViewer::Bind(Binder& children) {
  children(_figure, "figure")(_characterImage, "stand")(_dynamisImage, "dynamisStand")(_voiceActorText, "voiceActor");
  children(_voiceItemWindow, "voiceWindow")(_voiceList, "voices");
  children(_voiceButton, "voiceButton")(_voiceIcon, "voiceButton/Icon");
  children(_dynamisGroup, "dynamis")(_dynamisNameText, "dynamisName")(_dynamisButton, "dynamisButton");
  children(_buttonCover, "cover")(_dynamisIcon, "dynamisIcon");
  _voiceButton->OnClick(this, &PopupCharacterViewer::ToggleVoiceWindow);
  _dynamisButton->OnClick(this, &PopupCharacterViewer::ToggleDynamis);
  children.Get<EffectButton>("viewerBackButton").OnClick(this, [this] { CloseAndDestroy(); });
}

void PopupCharacterViewer::Init(const StructCharacter& characterParam, const StructIllust& illustParam) {
  PopupBaseFullScreen::Init(illustParam.full_name, WINDOW_TYPE::SlideIN);
  _voiceActorText->SetText("cv. " + illustParam.character_voice);
  // The list below is built regardless; hiding this button is what keeps it out of reach.
  _voiceButton->SetActive(illustParam.dynamis_enable == 1);
  CreateVoiceButtons(characterParam.illust_id);
  ShowVoiceWindow(false);

  // A slide still running would pull the figure away from 0 again.
  Tween::Kill(_figure);
  _figure->SetX(0);
  _characterImage->SetSprite(AssetManager::LoadCharacterStand(illustParam.id, 1));
  _characterImage->SetAlpha(1);
  // Inactive means "off" to ToggleDynamis, so this also sets the starting state of the switch.
  _dynamisImage->SetActive(false);

  const bool hasDynamis = characterParam.dynamis_deck_limit_id != 0;
  _dynamisGroup->SetActive(hasDynamis);
  if (!hasDynamis) return;

  if (const auto* dynamis = DBManager::Inst().GetDynamis_CharacterID(characterParam.id)) {
    _dynamisNameText->SetText(dynamis->name);
  }
  _dynamisImage->SetSprite(AssetManager::LoadCharacterStand(illustParam.id, DYNAMIS_STAND_VERSION));
  // Starts clear, so that the first switch fades it in from nothing.
  _dynamisImage->SetAlpha(0);
  SetDynamisButton(false);
}

void PopupCharacterViewer::CreateVoiceButtons(int illustID) {
  // Keeps a repeated Init from adding a second set of buttons.
  _voiceList->DestroyChildren();
  for (const auto& [voice, label] : VoiceData_DynamisChara) {
    const Ref<EffectButton> button = Instantiate<EffectButton>("PartsChoiceButton", *_voiceList);
    button->SetLabel(label);
    button->isGeneralDecisionSE = false;
    ShowAsChosen(*button, false);
    // Each handler owns its `restore` timer, so a press on one button does not cut short the light
    // of another. The lambda is mutable because PlayVoice replaces that timer.
    button->OnClick(this, [=, restore = Tween()]() mutable { PlayVoice(button, illustID, voice, restore); });
  }
}

void PopupCharacterViewer::ShowVoiceWindow(bool isShown) {
  _voiceItemWindow->SetActive(isShown);
  _voiceButton->MainTex()->LoadSprite(isShown ? "Textures/ui/characterinfo/btn_brown"
                                              : "Textures/ui/characterinfo/btn_white");
  _voiceIcon->LoadSprite(isShown ? "Textures/common/button/close_btn_2" : "Textures/ui/characterinfo/voice_icon");
  // The two icons may differ in size, so the size is taken again after each load.
  _voiceIcon->SetNativeSize();
}

void PopupCharacterViewer::ToggleVoiceWindow() {
  const bool isShown = !_voiceItemWindow->IsActive();
  ShowVoiceWindow(isShown);
  // Ends an unfinished slide, so that quick presses do not leave two of them pulling in opposite
  // directions.
  Tween::Kill(_figure);
  Tween::MoveX(_figure, isShown ? BESIDE_VOICES_X : 0, SLIDE_TIME);
}

// Swaps ink and cover: white on brown when on, brown on white when off.
void PopupCharacterViewer::SetDynamisButton(bool isActive) {
  const Color ink = isActive ? Color::WHITE : ColorUtils::TextDarkBrownColor;
  _buttonCover->SetColor(isActive ? ColorUtils::TextDarkBrownColor : Color::WHITE);
  _dynamisButton->MainTex()->SetColor(ink);
  _dynamisIcon->SetColor(ink);
  _dynamisButton->InitTextColor(ink);
  _dynamisButton->SetLabel(isActive ? "ON" : "OFF");
}

void PopupCharacterViewer::ToggleDynamis() {
  // A fade-out that is cut short hides its picture here and now.
  _crossFade.Kill();
  // Must be read after the kill. A press 0.1 seconds into the 0.3 second fade-out finds the
  // picture hidden by then, and so turns it on again. A fade-in has no such callback: cut short,
  // its picture is still active and the press turns it off.
  const bool turnsOn = !_dynamisImage->IsActive();
  SetDynamisButton(turnsOn);

  Tween::Kill(_characterImage);
  Tween::Fade(_characterImage, turnsOn ? 0 : 1, STAND_FADE_TIME);
  _dynamisImage->SetActive(true);
  _crossFade = Tween::Fade(_dynamisImage, turnsOn ? 1 : 0, DYNAMIS_FADE_TIME);
  // Tied to the kill rather than to completion, so that an interrupted fade-out hides the picture
  // too.
  if (!turnsOn) _crossFade.OnKill(this, [this] { _dynamisImage->SetActive(false); });
}

}  // namespace VL
