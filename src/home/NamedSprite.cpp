#include "home/NamedSprite.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "engine/draw/Image.h"

namespace VL {

void LoadNamedSprite(Image& image, std::string_view folder, std::string_view name) {
  if (name.empty() || name.starts_with('/') || Strings::Contains(name, "..") || Strings::Contains(name, "\\")) {
    LogError(fmt::format("no picture of {} is named {}", folder, name));
    return image.SetSprite(nullptr);
  }
  image.LoadSprite(fmt::format("{}{}", folder, name));
}

}  // namespace VL
