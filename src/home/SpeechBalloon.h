#pragma once

#include <string_view>

#include "app/PartsBase.h"
#include "engine/tween/Tween.h"

namespace VL {

class Text;

/// What a character says, in a balloon that fades away by itself.
class SpeechBalloon : public PartsBase {
 public:
  /// Leaves the balloon as visible as it is. Master texts write a line break as "\n" or "¥n".
  void SetMessage(std::string_view message);
  /// Fades in, stays five seconds and fades out.
  void Say(std::string_view message);
  void Hide();

 private:
  void Bind(Binder& children) override;

  Ref<Text> _balloonText;
  Tween _balloonTween;
};

}  // namespace VL
