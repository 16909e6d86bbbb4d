#pragma once

#include "engine/scene/Component.h"

namespace VL {

class EffectButton;
class Image;
class Text;

/// One tab button that a screen's template holds: `<TabData id="eventTab" label="イベント" grow="1"/>`. The screen
/// decides which of its tabs is selected, and tells each.
class TabData : public Component {
 public:
  /// With `isSetButtonColor` the tab starts unlit and lights itself when tapped.
  void Init(int newCount, Action<> selectAction, bool isSetButtonColor = true);
  /// The balloon with the number of new entries is hidden below 1.
  void SetNewCount(int newCount);
  void SetTabSelect(bool isSelect);
  /// The other way to mark the selected tab: green, and in front of its siblings, which must be placed by hand.
  void SetRaised(bool isSelect);

  Ref<EffectButton> obj;
  /// The highlight of the selected tab.
  Ref<Image> objImage;
  Ref<Text> nameText;

 private:
  void Bind(Binder& children) override;
  void SetNameLit(bool lit);

  Ref<Node> _balloon;
  Ref<Text> _valueText;
};

}  // namespace VL
