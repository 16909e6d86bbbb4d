#pragma once

#include <string_view>

#include "app/PartsBase.h"
#include "engine/draw/Sprite.h"

namespace VL {

class EffectButton;
class Image;

/// One large page of the home screen: a picture, and a button to what it advertises.
class PartsMypagePickUpBanner : public PartsBase {
 public:
  void Init(std::string_view buttonName, Action<> buttonAction, Action<> bannerTouchAction);
  /// Null leaves the page empty.
  void SetBannerImage(SpritePtr sprite);

 private:
  void Bind(Binder& children) override;

  Ref<Node> _obj;
  Ref<Image> _bannerImage;
  Ref<EffectButton> _bannerButton;
  Action<> _bannerTouchAction;
};

}  // namespace VL
