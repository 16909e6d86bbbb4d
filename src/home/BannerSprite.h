#pragma once

#include <memory>

#include "engine/draw/Sprite.h"

namespace VL {

/// The whole of a downloaded banner; null when the download brought none.
SpritePtr BannerSprite(const std::shared_ptr<Texture>& texture);
/// The part of it that fills a frame of that size, from the lower left corner.
SpritePtr BannerSprite(const std::shared_ptr<Texture>& texture, Vec2 frame);

}  // namespace VL
