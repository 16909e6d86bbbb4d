/*
 * Loads a mask sprite once and lays it over the node's image while the component is enabled.
 * `Awake` loads it, `Refresh` applies it and `OnDisable` takes it off.
 */
#include "ui/effects/UIAlphaMask.h"

#include <filesystem>

#include "assets/AssetManager.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"

namespace VL {
namespace {

const RegisterComponent<UIAlphaMask> REGISTRATION("UIAlphaMask");

}  // namespace

void UIAlphaMask::Configure(Attributes& attributes) {
  attributes("maskImage", _maskImagePath)("maskScale", _maskScale)("maskPosition", _setPosition);
}

void UIAlphaMask::Bind(Binder& children) { children(_mainTex, "."); }

void UIAlphaMask::Awake() {
  if (_maskImage || _maskImagePath.empty()) return;
  // The sprite is asked for without its extension: `ui/mask.png` becomes `ui/mask`.
  _maskImage = AssetManager::LoadSprite(std::filesystem::path(_maskImagePath).replace_extension().string());
}

void UIAlphaMask::Refresh() {
  // Without a mask picture the image is left as it is.
  if (_maskImage) _mainTex->SetAlphaMask(_maskImage, _setPosition, _maskScale);
}

void UIAlphaMask::OnDisable() { _mainTex->SetAlphaMask(nullptr); }

}  // namespace VL
