#pragma once

#include "app/PartsBase.h"

namespace VL {

class Image;
class Text;

/// The banner that sweeps across the screen with the number of a new turn. It plays once; its caller destroys it.
class PartsTurnEffect : public PartsBase {
 public:
  /// Above the screen.
  static Ref<PartsTurnEffect> CreateTurnEffect();

  /// `turnChangeAction` runs once the number is fully shown, and `turnEffectComplete` when the banner has closed.
  void CallTurnChange(int turnNo, Action<> turnChangeAction, Action<> turnEffectComplete);

 private:
  void Bind(Binder& children) override;
  void Init();
  void FlashCircle();
  Task RevealCount(int turnNo, Action<> turnChangeAction);
  void TurnClose(Action<> turnEffectComplete);

  Ref<Node> _turnBase;
  Ref<Node> _turnNoBase;
  Ref<Node> _turnLineTop;
  Ref<Node> _turnLineBottom;
  Ref<Node> _turnCircle;
  Ref<Image> _turnCountEffect;
  Ref<Text> _turnNoText;
};

}  // namespace VL
