#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace VL {

class Image;

/// The mark beside a character's head. Its node is the picture.
class ScenarioEmotion : public Component {
 public:
  /// Shows the picture of that number, with its animation if it has one.
  void Play(int effectId);
  /// Stops and hides it.
  void Reset();
  bool IsEmotionWait() const { return _awaited.IsRunning(); }
  void EndWait() { _awaited = {}; }

  void Bind(Binder& children) override;

 private:
  /// These give the tween that the scene waits for, if any.
  Tween Animate(int effectId);
  Tween SetFlashEmotion(int loops);
  Tween SetPunchScaleEmotion(Vec2 punch);
  Tween SetSilenceEmotion();
  Tween SetFadeInOutEmotion();
  Tween SetDropDownEmotion(float speed);
  Tween SetShakeScaleEmotion();
  Tween SetShyEmotion();

  Ref<Image> _icon;
  /// Hides the dots of a silence, and shrinks away.
  Ref<Node> _cover;
  Vec2 _home;
  Tween _awaited;
};

}  // namespace VL
