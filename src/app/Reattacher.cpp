/*
 * Fills in pictures that a template names but does not hold. Configure reads two parallel lists,
 * and Reattach walks them by index, which is why their sizes must match.
 */
#include "app/Reattacher.h"

#include <filesystem>

#include "assets/AssetManager.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"

namespace VL {

void Reattacher::Configure(Attributes& attributes) {
  attributes("assetImage", _assetImage)("assetFile", _assetFile);
  if (_assetImage.size() != _assetFile.size()) attributes.Fail("assetFile", "must name one file for each image");
}

void Reattacher::Reattach() {
  for (size_t i = 0; i < _assetImage.size(); ++i) {
    Image& image = Binder(*this).Get<Image>(_assetImage[i]);
    if (image.GetSprite()) continue;
    const std::string path = std::filesystem::path(_assetFile[i]).replace_extension().string();
    // A sprite that fails to load leaves the image empty, so a later Reattach tries it again.
    if (SpritePtr sprite = AssetManager::Inst().LoadSprite(path)) image.SetSprite(std::move(sprite));
  }
}

}  // namespace VL
