/*
 * Looks a path up among the sprites still held elsewhere, then among the asset files, and
 * remembers the result weakly.
 */
#include "engine/draw/Sprites.h"

#include <fmt/format.h>

#include "base/Faults.h"

namespace VL {

SpritePtr Sprites::Find(std::string_view path) {
  if (const auto known = _loaded.find(path); known != _loaded.end()) {
    if (SpritePtr sprite = known->second.lock()) return sprite;
  }
  // The first file that can be read ends the search, even if it turns out not to be a picture.
  for (const char* extension : {".png", ".jpg", ""}) {
    const std::string file = std::string(path) + extension;
    if (auto bytes = Engine::Inst().ReadAsset(file)) {
      SpritePtr sprite = Sprite::FromBytes(file, std::move(*bytes));
      _loaded[std::string(path)] = sprite;
      return sprite;
    }
  }
  return nullptr;
}

SpritePtr Sprites::Load(std::string_view path) {
  SpritePtr sprite = Find(path);
  if (!sprite) Faults::Report(fmt::format("missing picture: {}", path));
  return sprite;
}

}  // namespace VL
