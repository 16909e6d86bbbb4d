/*
 * Shows one entry of an item list and refills itself with a neighbour when an arrow is tapped.
 */
#include "inventory/detail/PopupDetailItem.h"

#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "inventory/ItemData.h"

namespace VL {
namespace {

const RegisterComponent<PopupDetailItem> REGISTRATION("PopupDetailItem");

}  // namespace

void PopupDetailItem::Bind(Binder& children) {
  PopupDetailBase::Bind(children);
  children(_itemName, "name")(_itemImage, "picture")(_itemDescription, "description");
}

void PopupDetailItem::Init(const std::vector<ItemData>& paramData, int index) {
  PopupBaseSpread::Init("DETAILS", WINDOW_TYPE::MEDIUM);
  const ItemData& entry = paramData.at(index);
  _itemName->SetText(entry.itemName);
  _itemDescription->SetText(entry.description);
  _itemImage->LoadSprite(entry.iconPath);
  // In a list of three, index 2 gets no right arrow. The action holds its own copy of the list, so
  // it does not depend on the caller's vector living on.
  SetArrows(index, index > 0, index + 1 < std::ssize(paramData),
            {this, [this, paramData](int next) { Init(paramData, next); }});
}

}  // namespace VL
