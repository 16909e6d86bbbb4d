#pragma once

#include <string>
#include <string_view>

namespace VL {

class Image;

/// Shows the picture of `folder` that a master text names. A name that could lead out of the folder shows nothing.
void LoadNamedSprite(Image& image, std::string_view folder, std::string_view name);

/// A file name of a page's markup as a picture's name: without its extension, wherever that occurs in it.
std::string PictureNameOf(std::string_view fileName);

}  // namespace VL
