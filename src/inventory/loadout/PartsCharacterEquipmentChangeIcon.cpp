/*
 * Draws one equipment slot, which shows either the picture of the piece in it or a silhouette.
 * Init sets up the icons and the tap action once for the kind of slot; after that the owner drives
 * the look through SetSelect and UpdateIcon, as a tap changes nothing here by itself.
 */
#include "inventory/loadout/PartsCharacterEquipmentChangeIcon.h"

#include "assets/AssetPaths.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "inventory/EquipmentRow.h"
#include "inventory/parts/PartsItemPicture.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PartsCharacterEquipmentChangeIcon> REGISTRATION("PartsCharacterEquipmentChangeIcon");

}  // namespace

void PartsCharacterEquipmentChangeIcon::Bind(Binder& children) {
  children(_button, ".")(_silhouette, "silhouette")(_picture, "picture")(_itemSelectBase, "selection");
  children(_itemCategoryIcon, "kind");
}

void PartsCharacterEquipmentChangeIcon::Init(EEquipmentType eEquipmentType, int weaponType, Action<> SelectAction) {
  // Weapon slots choose their icon by weapon type; for other slots weaponType is ignored and the
  // item category decides.
  const std::string path = eEquipmentType == EEquipmentType::WEAPON
                               ? AssetPaths::GetEquipmentIcon(static_cast<EWeaponType>(weaponType))
                               : AssetPaths::GetEquipmentIcon(ItemCategoryOf(eEquipmentType));
  _silhouette->LoadSprite(path);
  _itemCategoryIcon->LoadSprite(path);
  _button->SetOnClick(std::move(SelectAction));
  SetSelect(false);
  UpdateIcon({}, 0);
}

void PartsCharacterEquipmentChangeIcon::SetSelect(bool isSelect) {
  _itemCategoryIcon->SetColor(isSelect ? Color::WHITE : ColorUtils::TextDarkBrownColor);
  _itemSelectBase->SetActive(isSelect);
}

void PartsCharacterEquipmentChangeIcon::UpdateIcon(std::string_view illustPath, int rarity) {
  // Picture and silhouette exclude each other, so both are switched from the same test.
  _picture->SetActive(!illustPath.empty());
  _silhouette->SetActive(illustPath.empty());
  _picture->Show(illustPath, rarity);
}

}  // namespace VL
