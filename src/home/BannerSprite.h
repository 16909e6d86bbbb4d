#pragma once

#include <memory>
#include <string>

#include "assets/BannerCache.h"
#include "engine/draw/Sprite.h"

namespace VL {

class Image;
class Node;

/// `Crop` shows as much of the picture as the frame holds, from its lower left corner.
enum class BannerFit { Scale, Crop };

/// The whole of a downloaded banner; null when the download brought none.
SpritePtr BannerSprite(const std::shared_ptr<Texture>& texture);

/// Fetches a banner with the loader on `loaderNode`. Until it comes, or if it never does, `image` stays as it is.
void LoadBannerInto(Image& image, Node& loaderNode, BannerType type, std::string url, BannerFit fit);

}  // namespace VL
