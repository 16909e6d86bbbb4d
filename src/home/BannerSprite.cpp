#include "home/BannerSprite.h"

#include <algorithm>

namespace VL {

SpritePtr BannerSprite(const std::shared_ptr<Texture>& texture) {
  return texture ? std::make_shared<Sprite>("banner", texture) : nullptr;
}

SpritePtr BannerSprite(const std::shared_ptr<Texture>& texture, Vec2 frame) {
  const SpritePtr whole = BannerSprite(texture);
  if (!whole) return nullptr;
  const Vec2 size = whole->Size();
  const float height = std::min(frame.y, size.y);
  return whole->Part({0, size.y - height, std::min(frame.x, size.x), height}, whole->Name());
}

}  // namespace VL
