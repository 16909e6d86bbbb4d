#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace VL {

class Text;

/// The panel that counts a turn's critical hits, and the banner that greets each new one.
class QuestCriticalChainParam : public Component {
 public:
  /// The panel slides in at 1 and out at 0.
  void CallCriticalAnim(int chainNo);
  void CallCompleteAnim(int chainNo);

 private:
  void Bind(Binder& children) override;
  void MoveObjTweenAnim(bool isClose, int chainNo);
  void FadeNoTweenAnim(int chainNo);
  void ShowBanner(int chainNo, std::string_view word);

  Ref<Text> _chainNo;
  Tween _objAnim;
  Tween _textAnim;
  /// The last number that had a banner.
  int _oldNo = 0;
};

}  // namespace VL
