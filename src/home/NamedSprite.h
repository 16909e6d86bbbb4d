#pragma once

#include <string_view>

namespace VL {

class Image;

/// Shows the picture of `folder` that a master text names. A name that could lead out of the folder shows nothing.
void LoadNamedSprite(Image& image, std::string_view folder, std::string_view name);

}  // namespace VL
