/*
 * Wraps a downloaded texture in a sprite, cuts it to the image's frame if asked, and shows it from
 * the loader's callback.
 */
#include "home/BannerSprite.h"

#include <algorithm>

#include "assets/FullSizeImagePoolLoader.h"
#include "engine/draw/Image.h"
#include "engine/scene/Node.h"

namespace VL {
namespace {

SpritePtr Crop(const Sprite& whole, Vec2 frame) {
  const Vec2 size = whole.Size();
  const float height = std::min(frame.y, size.y);
  // The offset from the top keeps the lower edge: a 600 x 200 picture in a 500 x 150 frame gives
  // {0, 50, 500, 150}.
  return whole.Part({0, size.y - height, std::min(frame.x, size.x), height}, whole.Name());
}

}  // namespace

SpritePtr BannerSprite(const std::shared_ptr<Texture>& texture) {
  return texture ? std::make_shared<Sprite>("banner", texture) : nullptr;
}

void LoadBannerInto(Image& image, Node& loaderNode, BannerType type, std::string url, BannerFit fit) {
  const auto show = [&image, fit](const std::shared_ptr<Texture>& texture) {
    const SpritePtr whole = BannerSprite(texture);
    if (whole) image.SetSprite(fit == BannerFit::Crop ? Crop(*whole, image.GetNode().Size()) : whole);
  };
  auto& loader = loaderNode.GetOrAddComponent<FullSizeImagePoolLoader>();
  // The request and its callback are set before loading is started.
  loader.LoadImageBanner(type, std::move(url), {&image, show});
  loader.CallLoadImage();
}

}  // namespace VL
