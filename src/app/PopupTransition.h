#pragma once

#include "engine/scene/Component.h"

namespace VL {

/// The black fade over a screen change, and the slide that swaps two screens. The cover takes touches only
/// while it darkens.
class PopupTransition : public Component {
 public:
  static PopupTransition& Inst();

  /// To black, where it stays.
  void FadeIn(Action<> onComplete = {}) { Fade(0, 1, std::move(onComplete)); }
  /// From black.
  void FadeOut(Action<> onComplete = {}) { Fade(1, 0, std::move(onComplete)); }
  /// With `isLeftIn` both screens move to the left. The old one is hidden at the end.
  void SlideScreenOutSideView(Node& inSceneObj, Node& outSceneObj, bool isLeftIn, float duration,
                              Action<> onComplete = {});

  void Bind(Binder& children) override;

 private:
  void Fade(float from, float to, Action<> onComplete);

  Ref<Node> _bg;
};

}  // namespace VL
