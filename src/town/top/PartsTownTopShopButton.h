#pragma once

#include "app/PartsBase.h"
#include "engine/core/Callback.h"
#include "engine/draw/Sprite.h"
#include "town/TownTopParam.h"

namespace VL {

class EffectButton;
class Image;
class Text;

/// A facility's button: large on the town's square, or small in the row of the facility popup, where the chosen one
/// stands out wider than the others.
class PartsTownTopShopButton : public PartsBase {
 public:
  enum class ButtonType { NORMAL, SAMLL };

  /// How much wider a chosen small button is.
  static constexpr float AddSize = 30;

  void Init(ETownDate eTownDate, const TownTopParam::ShopData& shopData, ButtonType buttonType,
            Action<ETownDate> onClick);
  void ChangeTexture(bool isSelect);

  const TownTopParam::ShopData& _shopData() const { return _data; }

 private:
  void Bind(Binder& children) override;

  Ref<Text> _titleText;
  Ref<EffectButton> _normalButton;
  Ref<Image> _normalButtonIcon;
  Ref<EffectButton> _smallButton;
  Ref<Image> _smallButtonIcon;
  SpritePtr _smallNormalImage;
  SpritePtr _smallSelectImage;
  TownTopParam::ShopData _data;
  ButtonType _buttonType = ButtonType::NORMAL;
  float _baseSizeX = 0;
  bool _isSelect = false;
};

}  // namespace VL
