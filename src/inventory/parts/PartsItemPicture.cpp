/*
 * Draws a thing's icon over a frame chosen by rarity. The two can be set apart or together through
 * Show, and the frame is loaded even when there is no icon.
 */
#include "inventory/parts/PartsItemPicture.h"

#include "assets/AssetPaths.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"

namespace VL {
namespace {

const RegisterComponent<PartsItemPicture> REGISTRATION("PartsItemPicture");

}  // namespace

void PartsItemPicture::Configure(Attributes& attributes) { attributes("small", _isSmall); }

void PartsItemPicture::Bind(Binder& children) { children(_frame, ".")(_icon, "icon"); }

void PartsItemPicture::Show(std::string_view path, int rarity) {
  SetPicture(path);
  SetRarity(rarity);
}

void PartsItemPicture::SetPicture(std::string_view path) {
  _icon->SetActive(!path.empty());
  if (!path.empty()) _icon->LoadSprite(path);
}

// The size flag is read at each call, so it must be configured before the frame is loaded.
void PartsItemPicture::SetRarity(int rarity) { _frame->LoadSprite(AssetPaths::GetRarityItemBG(rarity, _isSmall)); }

}  // namespace VL
