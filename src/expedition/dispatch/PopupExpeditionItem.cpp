/*
 * Lets the player pick one item from a list and hands its id to the caller. Init builds a button
 * for each record; tapping one stores the record in _selectItem, enables OK and has UpdateButton
 * mark the choice. OK then passes the chosen id on and closes the popup, while cancel only closes
 * it.
 */
#include "expedition/dispatch/PopupExpeditionItem.h"

#include "engine/Ui.h"
#include "inventory/parts/PartsUseItemSingle.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {
const RegisterComponent<PopupExpeditionItem> REGISTRATION("PopupExpeditionItem");
}

void PopupExpeditionItem::Bind(Binder& children) {
  children(_itemContent, "items")(_okButton, "okButton")(_cancelButton, "cancelButton")(_noDataText, "noData");
}

void PopupExpeditionItem::Init(const API::Records<API::user_item>& itemDataList, Action<int> callback) {
  PopupBaseSpread::Init("USE ITEM", WINDOW_TYPE::NORMAL);
  // The choice and the button map are members, so both are emptied before the list is built again.
  _selectItem = nullptr;
  _itemButtons.clear();
  for (int i = 0; i < _itemContent->ChildCount(); ++i) _itemContent->Child(i).SetActive(false);
  _noDataText->SetActive(itemDataList.empty());

  for (const auto& item : itemDataList) {
    const Ref<PartsUseItemSingle> button = PartsUseItemSingle::Create(*_itemContent);
    _itemButtons[item->item_id] = button;
    button->Init(EItemCategory::EXPEDITION_ITEM, item, {this, [this](const std::shared_ptr<API::user_item>& chosen) {
                                                          _okButton->SetInteractable(true);
                                                          _selectItem = chosen;
                                                          UpdateButton();
                                                        }});
    // An item with an amount of 0 is still listed but cannot be chosen.
    button->_selfButton->SetInteractable(item->amount > 0);
  }
  // Stays off until a tap on an item enables it, so OK needs a choice first.
  _okButton->SetInteractable(false);
  _okButton->SetOnClick(this, [this, callback] {
    if (!_selectItem) return;
    callback(_selectItem->item_id);
    // The notice waits for the server to have used the item.
    CallClosePopup();
  });
  _cancelButton->SetOnClick(this, [this] { CallClosePopup(); });
}

void PopupExpeditionItem::UpdateButton() {
  for (const auto& [id, button] : _itemButtons) {
    // The null check comes first because _selectItem is empty until the first choice; each button
    // then counts as not chosen.
    if (button) button->SetStatus(_selectItem && id == _selectItem->item_id);
  }
}

}  // namespace VL
