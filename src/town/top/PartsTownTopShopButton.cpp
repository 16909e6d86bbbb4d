/*
 * Sets up a facility button in one of two shapes and animates the small one when it is chosen.
 * Init shows the button that fits the type, hides the other and records the starting width;
 * ChangeTexture later swaps the sprite and changes the width from that record, so Init has to come
 * first.
 */
#include "town/top/PartsTownTopShopButton.h"

#include "assets/AssetManager.h"
#include "assets/AssetPaths.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "town/TownTopUtils.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PartsTownTopShopButton> REGISTRATION("PartsTownTopShopButton");

constexpr float WIDEN_DURATION = 0.5f;

}  // namespace

void PartsTownTopShopButton::Bind(Binder& children) {
  children(_titleText, "titleText")(_normalButton, "normalButton")(_normalButtonIcon, "normalButton/icon");
  children(_smallButton, "smallButton")(_smallButtonIcon, "smallButton/icon");
}

void PartsTownTopShopButton::Init(ETownDate eTownDate, const TownTopParam::ShopData& shopData, ButtonType buttonType,
                                  Action<ETownDate> onClick) {
  _smallNormalImage = AssetManager::LoadSprite(std::string(AssetPaths::PATH_UI_TOWN) + "town_shop_sidebar1");
  _smallSelectImage = AssetManager::LoadSprite(std::string(AssetPaths::PATH_UI_TOWN) + "town_shop_sidebar2");
  _data = shopData;
  _titleText->SetText(shopData.shopName);
  _buttonType = buttonType;

  const bool isNormal = buttonType == ButtonType::NORMAL;
  _normalButton->SetActive(isNormal);
  _smallButton->SetActive(!isNormal);
  EffectButton& shown = isNormal ? *_normalButton : *_smallButton;
  shown.SetOnClick(this, [onClick, eTownDate] { onClick(eTownDate); });
  shown.SetInteractable(shopData.isActive);
  if (!isNormal && _smallNormalImage) shown.MainTex()->SetSprite(_smallNormalImage);
  _baseSizeX = GetNode().Size().x;

  const std::string iconPath = TownTopUtils::GetShopIconPath(shopData.townDate);
  // The file check needs the extension, while the loader is given the path without it. With no
  // path or no file, both icons are hidden.
  const SpritePtr icon =
      iconPath.empty() || !AssetManager::HasFile(iconPath + ".png") ? nullptr : AssetManager::LoadSprite(iconPath);
  for (const Ref<Image>& image : {_normalButtonIcon, _smallButtonIcon}) {
    image->SetActive(icon != nullptr);
    if (icon) image->SetSprite(icon);
  }
}

void PartsTownTopShopButton::ChangeTexture(bool isSelect) {
  // A repeated call with the same state ends here, so the tween is not started again.
  if (isSelect == _isSelect) return;
  _isSelect = isSelect;
  if (const SpritePtr& sprite = isSelect ? _smallSelectImage : _smallNormalImage)
    _smallButton->MainTex()->SetSprite(sprite);
  // The target is worked out from the recorded width, not the current one, so switching in
  // mid-animation adds up no error: a width of 200 goes to 230 and back to 200.
  Tween::Resize(GetNode(), {_baseSizeX + (isSelect ? AddSize : 0), GetNode().Size().y}, WIDEN_DURATION);
}

}  // namespace VL
