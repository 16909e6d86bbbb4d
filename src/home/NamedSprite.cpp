/*
 * Builds picture paths from names found in data, and picture names from file names.
 */
#include "home/NamedSprite.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "engine/draw/Image.h"

namespace VL {

void LoadNamedSprite(Image& image, std::string_view folder, std::string_view name) {
  if (name.empty() || name.starts_with('/') || Strings::Contains(name, "..") || Strings::Contains(name, "\\")) {
    LogError(fmt::format("no picture of {} is named {}", folder, name));
    // Clears the image, so that the previous picture does not remain.
    return image.SetSprite(nullptr);
  }
  // The folder has to end in its own slash, as the two are simply joined.
  image.LoadSprite(fmt::format("{}{}", folder, name));
}

std::string PictureNameOf(std::string_view fileName) {
  const size_t point = fileName.rfind('.');
  if (point == std::string_view::npos) return std::string(fileName);
  // "a.png_b.png" becomes "a_b".
  return Strings::Replace(fileName, fileName.substr(point), "");
}

}  // namespace VL
