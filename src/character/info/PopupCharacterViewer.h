/*
 * Declares a full-screen popup that is created, given a character and its illustration through
 * Init, and then opened, after which its own buttons drive it.
 */
#pragma once

#include "app/popup/PopupBaseFullScreen.h"
#include "engine/tween/Tween.h"

namespace VL {

class EffectButton;
class Image;
class Text;
struct StructCharacter;
struct StructIllust;

/// A character's standing picture at full size, in both of its forms, with its voices to listen to.
class PopupCharacterViewer : public PopupBaseFullScreen {
 public:
  static Ref<PopupCharacterViewer> Create() { return Popup::Create<PopupCharacterViewer>(); }

  void Init(const StructCharacter& characterParam, const StructIllust& illustParam);

 private:
  void Bind(Binder& children) override;
  void CreateVoiceButtons(int illustID);
  void ShowVoiceWindow(bool isShown);
  void ToggleVoiceWindow();
  void SetDynamisButton(bool isActive);
  void ToggleDynamis();

  Ref<Image> _characterImage;
  Ref<Image> _dynamisImage;
  Ref<Node> _figure;
  Ref<Node> _voiceItemWindow;
  Ref<Node> _voiceList;
  Ref<Text> _voiceActorText;
  Ref<EffectButton> _voiceButton;
  Ref<Image> _voiceIcon;
  Ref<Node> _dynamisGroup;
  Ref<Text> _dynamisNameText;
  Ref<EffectButton> _dynamisButton;
  Ref<Image> _buttonCover;
  Ref<Image> _dynamisIcon;
  // The latest fade of `_dynamisImage`. ToggleDynamis kills it before reading the state, since the
  // kill of a fade-out is what makes that picture inactive.
  Tween _crossFade;
};

}  // namespace VL
