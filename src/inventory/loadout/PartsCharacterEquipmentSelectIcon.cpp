/*
 * Shows one owned piece as a card that can be tapped to choose it. Init fills in the parts that
 * stay the same, while UpdateEquippedIcon sets the marks that depend on the current choice. The
 * card does not decide on a choice itself: it reports a tap and waits for its owner to update the
 * marks.
 */
#include "inventory/loadout/PartsCharacterEquipmentSelectIcon.h"

#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "inventory/detail/PopupDetailEquipment.h"
#include "inventory/parts/PartsEquipmentValue.h"
#include "inventory/parts/PartsItemPicture.h"
#include "net/replies/shop_stocks.h"
#include "town/TownTopUtils.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PartsCharacterEquipmentSelectIcon> REGISTRATION("PartsCharacterEquipmentSelectIcon");

}  // namespace

void PartsCharacterEquipmentSelectIcon::Bind(Binder& children) {
  children(_objButton, "card")(_picture, "picture")(_itemName, "name")(_runeIcon, "rune")(_valueData, "value");
  children(_charaNameRibbon, "wearer")(_charaNameText, "wearerName")(_equippedBase, "equipped");
  children(_selectImage, "selection");
  children.Get<EffectButton>("infoButton").OnClick(this, &PartsCharacterEquipmentSelectIcon::OpenDetails);
}

void PartsCharacterEquipmentSelectIcon::Init(const OwnedPiece& piece, Action<bool> selectAction) {
  _piece = piece;
  // Throws if the piece has no master row, so the caller has to filter such pieces out.
  const EquipmentRow row = piece.Row().value();
  _itemName->SetText(row.name);
  _picture->Show(row.picturePath, row.rarity);
  ShowValues(row);
  TownTopUtils::SetRuneIconSprite(_runeIcon, piece.SignData());
  // The tap asks for the opposite of the current mark. A piece chosen for another slot has no such
  // mark, so tapping it asks to choose it here.
  _objButton->SetOnClick(this, [this, selectAction] { selectAction(!_selectImage->IsActive()); });
}

// What the card has no room for is dropped.
void PartsCharacterEquipmentSelectIcon::ShowValues(const EquipmentRow& row) {
  using enum ECharacterStatus;
  // Values and elements share the lines: HP 10, attack 50 and fire 5 fill the first three, and any
  // left over are blanked.
  auto line = _valueData.begin();
  for (const ECharacterStatus status : {HP, ST, ATTACK, DEFENCE, MAGIC_ATTACK, MAGIC_DEFENCE}) {
    const int value = ValueOf(row.status, status);
    if (value != 0 && line != _valueData.end()) (*line++)->ShowStatus(status, std::to_string(value));
  }
  for (const auto& [element, value] : row.elements) {
    if (line != _valueData.end()) (*line++)->ShowElement(element, std::to_string(value));
  }
  while (line != _valueData.end()) (*line++)->ShowNothing();
}

void PartsCharacterEquipmentSelectIcon::UpdateEquippedIcon(int characterID, EquippedType equippedType) {
  const bool isChosen = equippedType != EquippedType::None;
  _equippedBase->SetActive(isChosen);
  _selectImage->SetActive(equippedType == EquippedType::OwnCurrent);

  const int wearer = _piece.WornBy();
  // The ribbon gives way to the equipped mark, so a chosen piece does not name the character it
  // would be taken from.
  _charaNameRibbon->SetActive(!isChosen && wearer != 0 && wearer != characterID);
  _charaNameText->SetText(WearerName(wearer));
}

void PartsCharacterEquipmentSelectIcon::OpenDetails() {
  const EItemCategory category = ItemCategoryOf(_piece.type);
  shop_stocks stock(category, _piece.masterID, false);
  // The popup finds the piece's own values by this id; without it only the master values would
  // count.
  stock.id = _piece.id;
  const Ref<PopupDetailEquipment> popup = PopupDetailEquipment::Create();
  popup->Init(category, stock, _piece.SignData());
  popup->CallOpenPopup();
}

}  // namespace VL
