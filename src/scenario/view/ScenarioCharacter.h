#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "scenario/view/CharacterFadeType.h"

namespace VL {

class Image;
class Text;
struct TalkSlot;

/// One place on the stage. Its node is the standing picture.
class ScenarioCharacter : public Component {
 public:
  /// The name plate and the emotion lie over all three characters, but come and go with this one.
  void SetSigns(Node& signs, Text& nameText);
  /// Empties the place.
  void Init();
  void SetVisible(bool isVisible);

  /// A character who changes places comes over from `opposite`.
  void SetCharacterControl(const TalkSlot& slot, CharacterFadeType type, const ScenarioCharacter& opposite);
  void HideUntilFadeIn(const TalkSlot& slot);
  /// The speaker stands in front, and the others are grey.
  void SetSpeaking(bool isSpeaking);
  bool IsAppearanceWait() const { return _slide.IsRunning(); }

  /// Starts a motion; an unknown code does nothing.
  void Play(int code);
  bool IsCharacterWait() const;

  void Bind(Binder& children) override;

 private:
  bool Dress(const TalkSlot& slot);
  bool SetCharacterFaceImage(const TalkSlot& slot);
  void Slide(CharacterFadeType type, Vec2 oppositeHome);
  void SetCharacterFade(bool isFadein);
  void SetCloseUpCharacter();
  void SetDownCharacter(float moveY, float startDuration, float endDuration);

  Ref<Image> _standImage, _faceImage;
  Ref<Node> _signs;
  Ref<Text> _nameText;
  Vec2 _home;
  /// Of the standing picture.
  int _imageID = 0, _imageVer = 0;
  CharacterFadeType _fadeType = CharacterFadeType::OutFrame;
  Tween _slide;
};

}  // namespace VL
