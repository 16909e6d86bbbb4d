/*
 * Fills a row with an item's picture, name and held amount, and leaves the counting to the stepper
 * inside it. Each change of the count comes back through a callback, which updates the amount left
 * and passes the item's id and the count on.
 */
#include "inventory/parts/PartsUseItem.h"

#include "assets/ResourceContents.h"
#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "inventory/parts/PartsItemPicture.h"
#include "inventory/parts/PartsUseCntBase.h"
#include "player/records/ItemRecords.h"

namespace VL {
namespace {

const RegisterComponent<PartsUseItem> REGISTRATION("PartsUseItem");

}  // namespace

Ref<PartsUseItem> PartsUseItem::Create(Node& parent) { return Instantiate<PartsUseItem>("PartsUseItem", parent); }

void PartsUseItem::Bind(Binder& children) {
  children(_picture, "picture")(_itemName, "name")(_itemCnt, "amount")(_partsUseCntBase, "stepper");
}

void PartsUseItem::Init(EItemCategory category, const API::ItemStock& userItemData, Action<int, int> useItemCntAction) {
  const int id = userItemData.item_id;
  const int held = userItemData.amount;
  const auto content = ResourceContents::GetContentData(category, id);
  _picture->Show(content.spritePath, content.rarity);
  _itemName->SetText(content.name);
  _itemCnt->SetText(std::to_string(held));
  // The amount left is worked out from what was held at Init: with 10 held, a count of 3 shows 7,
  // and going back to 2 shows 8.
  _partsUseCntBase->Init(held, {this, [this, id, held, useItemCntAction](int count) {
                                  _itemCnt->SetText(std::to_string(held - count));
                                  useItemCntAction(id, count);
                                }});
}

// Lasts until the next change of the count, when the stepper falls back to its own limits, so it
// has to be set again from `useItemCntAction`.
void PartsUseItem::SetPlusButtonInteractable(bool interactable) {
  _partsUseCntBase->SetPlusButtonInteractable(interactable);
}

void PartsUseItem::SetMinusButtonInteractable(bool interactable) {
  _partsUseCntBase->SetMinusButtonInteractable(interactable);
}

}  // namespace VL
