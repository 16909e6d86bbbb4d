#pragma once

#include "app/PartsBase.h"

namespace VL {

class EffectButton;
class Image;
class Text;

/// A rune's picture, name and description, on a panel that fades.
class PartsTownSignDetailItem : public PartsBase {
 public:
  static constexpr float FADE_DURATION = 0.2f;

  static Ref<PartsTownSignDetailItem> Create(Node& parent);

  /// With `isFade` the rune that shows now fades out first. Without `selectAction` the panel cannot be tapped.
  void Init(int signID, bool isFade, Action<bool> selectAction = {});
  void SetSelectActive(bool isActive);
  void SetFadeActive(bool isActive, float duration = FADE_DURATION);

 private:
  void Bind(Binder& children) override;
  void Fill(int signID);

  Ref<Node> _obj;
  Ref<EffectButton> _objButton;
  Ref<Node> _selectBase;
  Ref<Text> _signTitle;
  Ref<Text> _detailText;
  Ref<Image> _iconImage;
};

}  // namespace VL
