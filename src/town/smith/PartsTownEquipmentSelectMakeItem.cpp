/*
 * Draws one candidate piece and turns taps into a selection. Init fills in the pictures, name and
 * price and wires two buttons: one opens the details of the materials, the other flips the
 * selection frame and reports the new state. The owner can also set the frame through
 * SetSelectImage, which does not call the action back.
 */
#include "town/smith/PartsTownEquipmentSelectMakeItem.h"

#include "assets/AssetPaths.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "town/smith/PopupTownElementDetails.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PartsTownEquipmentSelectMakeItem> REGISTRATION("PartsTownEquipmentSelectMakeItem");

}  // namespace

void PartsTownEquipmentSelectMakeItem::Bind(Binder& children) {
  children(obj, "button")(iconBase, "iconBase")(itemIcon, "icon")(itemName, "name")(priceText, "price");
  children(disableMask, "disableMask")(selectImage, "selection")(materialButton, "materialButton");
}

void PartsTownEquipmentSelectMakeItem::Init(ETownDate eTownDate, const TownItemPtr& townItemData, int equipmentMakeID,
                                            bool canNext, Action<bool> selectAction) {
  SetSelectImage(false);
  disableMask->SetActive(!canNext);
  iconBase->LoadSprite(AssetPaths::GetRarityItemBG(townItemData->RARITY, true));
  // With an empty path the icon keeps the picture it already has.
  if (!townItemData->ICON_PATH.empty()) itemIcon->LoadSprite(townItemData->ICON_PATH);
  itemName->SetText(townItemData->ITEM_NAME);
  priceText->SetText(std::to_string(townItemData->SHOP_STOCK->price));
  materialButton->SetOnClick(this, [eTownDate, townItemData, equipmentMakeID] {
    const auto details = PopupTownElementDetails::Create();
    details->Init(eTownDate, townItemData, equipmentMakeID);
    details->CallOpenPopup();
  });
  obj->SetOnClick(this, [this, selectAction] {
    // Flipped before it is read, so the action receives the new state: a tap on an unselected
    // piece reports true.
    SetSelectImage(!selectImage->IsActive());
    selectAction(selectImage->IsActive());
  });
}

void PartsTownEquipmentSelectMakeItem::SetSelectImage(bool isActive) { selectImage->SetActive(isActive); }

}  // namespace VL
