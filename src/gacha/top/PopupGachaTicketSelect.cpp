/*
 * Lists the player's items that match one of the offered tickets and lets one of them be chosen.
 * Each click on an item stores it, enables OK and refreshes the marks on all listed buttons; OK
 * then passes the stored item's id to the callback and closes the popup. The buttons under the
 * content node are reused when Init runs again.
 */
#include "gacha/top/PopupGachaTicketSelect.h"

#include <algorithm>

#include "engine/Ui.h"
#include "inventory/parts/PartsUseItemSingle.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PopupGachaTicketSelect> REGISTRATION("PopupGachaTicketSelect");

}  // namespace

void PopupGachaTicketSelect::Bind(Binder& children) {
  children(_itemContent, "list/content")(_okButton, "okButton")(_cancelButton, "cancelButton");
}

void PopupGachaTicketSelect::Init(const std::vector<API::EventGachaTop::Gachas>& tickets,
                                  const std::vector<Item>& itemDataList, Action<int> callback) {
  PopupBaseSpread::Init("GACHA", WINDOW_TYPE::NORMAL);
  _selectItem = nullptr;
  // Drops the ids of the previous list, so that UpdateButton touches only buttons shown now.
  _ticketButtons.clear();
  for (Node& child : _itemContent->Children()) child.SetActive(false);
  int shown = 0;
  for (const Item& item : itemDataList) {
    if (std::ranges::none_of(tickets, [&](const auto& ticket) { return ticket.resource_id == item->item_id; }))
      continue;
    // Counts the shown items, not the loop position, so skipped items leave no gap: if the first
    // of three items matches no ticket, the second takes child 0.
    const Ref<PartsUseItemSingle> button = shown < _itemContent->ChildCount()
                                               ? _itemContent->Child(shown).GetComponent<PartsUseItemSingle>()
                                               : PartsUseItemSingle::Create(*_itemContent);
    ++shown;
    _ticketButtons[item->item_id] = button;
    button->SetActive(true);
    button->Init(EItemCategory::NORMAL_ITEM, item, {this, [this](const Item& selected) {
                                                      _okButton->SetInteractable(true);
                                                      _selectItem = selected;
                                                      UpdateButton();
                                                    }});
  }
  _okButton->SetInteractable(false);
  _okButton->SetOnClick({this, [this, callback] {
                           if (_selectItem) callback(_selectItem->item_id);
                           CallClosePopup();
                         }});
  _cancelButton->SetOnClick({this, [this] { CallClosePopup(); }});
  UpdateButton();
}

void PopupGachaTicketSelect::UpdateButton() {
  // With nothing chosen the condition is false for every button, which clears marks left on reused
  // ones.
  for (const auto& [itemId, button] : _ticketButtons) button->SetStatus(_selectItem && _selectItem->item_id == itemId);
}

}  // namespace VL
