#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/draw/Bitmap.h"

namespace VL {

/// PNG and JPEG files. The bytes may come from the network.
namespace PictureFile {

struct Header {
  int width = 0;
  int height = 0;
  Insets border;  // from a PNG's text chunk "border": "LEFT TOP RIGHT BOTTOM"
};

/// Decodes nothing. Empty for other formats, for a file that is cut short and for a picture too large to draw.
std::optional<Header> ReadHeader(std::string_view bytes);
std::optional<Bitmap> Decode(std::string_view bytes);
std::string EncodePng(const Bitmap& bitmap);

}  // namespace PictureFile
}  // namespace VL
