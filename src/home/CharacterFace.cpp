/*
 * Puts a face picture on an image, loading it just when a different one is showing.
 */
#include "home/CharacterFace.h"

#include <fmt/format.h>

#include "assets/AssetManager.h"
#include "base/Log.h"
#include "engine/draw/Image.h"

namespace VL {

bool SetCharacterFaceImage(Image& image, int id, int imageVer, int imageFace) {
  if (imageFace == NormalFaceID) return false;
  // The version is padded to two digits: id 5011001, version 1 and face 12 give "501100101_12".
  const std::string name = fmt::format("{}{:02}_{}", id, imageVer, imageFace);
  if (image.GetSprite() && image.GetSprite()->Name() == name) return true;
  const SpritePtr face = AssetManager::LoadCharacterFace(id, imageVer, imageFace);
  if (!face) {
    LogWarning("not resources : " + name);
    return false;
  }
  image.SetSprite(face);
  image.SetNativeSize();
  return true;
}

}  // namespace VL
