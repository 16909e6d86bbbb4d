/*
 * Shows a reward either as a closed box or as a known resource with its picture, name and count.
 * The name child is bound twice: _nameFit sets its text and _nameText its colour.
 */
#include "inventory/parts/PartsItemIcon.h"

#include <fmt/format.h>

#include "assets/AssetPaths.h"
#include "assets/ResourceContents.h"
#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "inventory/parts/PartsItemPicture.h"
#include "ui/ColorUtils.h"
#include "ui/text/ItemNameText.h"

namespace VL {
namespace {

const RegisterComponent<PartsItemIcon> REGISTRATION("PartsItemIcon");

}  // namespace

Ref<PartsItemIcon> PartsItemIcon::Create(Node& parent) { return Instantiate<PartsItemIcon>("PartsItemIcon", parent); }

void PartsItemIcon::Bind(Binder& children) {
  children(_picture, "picture")(_nameText, "name")(_nameFit, "name")(_countText, "count");
}

void PartsItemIcon::SetItemData(int boxRarity) {
  // The box's rarity picks the picture, so 3 loads "box_3" from the common path, while the frame
  // stays at rarity 0.
  _picture->Show(fmt::format("{}box_{}", AssetPaths::PATH_COMMON, boxRarity), 0);
  _nameFit->Show("???");
  _countText->SetText("");
}

void PartsItemIcon::SetItemData(EItemCategory resourceType, int resourceID, int amount, bool isEffect) {
  const auto content = ResourceContents::GetContentData(resourceType, resourceID);
  // With no sprite path the icon is left as it is; passing the empty path on would hide it.
  if (!content.spritePath.empty()) _picture->SetPicture(content.spritePath);
  _picture->SetRarity(content.rarity);
  _nameFit->Show(content.name);
  _nameText->SetColor(isEffect ? ColorUtils::BoostIconOcherColor : ColorUtils::TextDarkBrownColor);
  _countText->SetText(amount == 0 ? "" : fmt::format("x{}", amount));
}

}  // namespace VL
