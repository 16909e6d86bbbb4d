/*
 * Offers one to three extra places and shows what the gold would come to after each. Init sets up
 * a button per choice and starts with nothing chosen and OK disabled. A tap on a choice stores its
 * number of places, updates the price display and has UpdateButton pass the selection to all the
 * buttons. OK closes the popup and returns the number of places; the price stays behind in the
 * display.
 */
#include "expedition/extend/PopupExpeditionExtendSlot.h"

#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "expedition/extend/ExpeditionSlotAddButton.h"
#include "player/UserDataManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {
const RegisterComponent<PopupExpeditionExtendSlot> REGISTRATION("PopupExpeditionExtendSlot");
}

void PopupExpeditionExtendSlot::Bind(Binder& children) {
  children(_slotGrid, "choices")(_slot, "choice")(_prev, "gold/before")(_next, "gold/after");
  children(_okButton, "okButton")(_cancelButton, "cancelButton");
}

void PopupExpeditionExtendSlot::Init(int expedition_id, Action<int> callback) {
  PopupBaseSpread::Init("ONE TIME EXTENSION", WINDOW_TYPE::NORMAL);
  _selectID = 0;
  _slotButtons.clear();
  for (int i = 0; i < _slotGrid->ChildCount(); ++i) _slotGrid->Child(i).SetActive(false);
  for (int k = 1; k <= CHOICES; ++k) {
    Ref<ExpeditionSlotAddButton> button;
    // Choice k uses grid child k - 1 if it carries the component; otherwise _slot is cloned into
    // the grid. Init of the button makes it visible again after the hiding above.
    if (k - 1 < _slotGrid->ChildCount()) button = _slotGrid->Child(k - 1).GetComponent<ExpeditionSlotAddButton>();
    if (!button) button = _slot->Clone(*_slotGrid).GetComponent<ExpeditionSlotAddButton>();
    _slotButtons[k] = button;
    button->Init(expedition_id, k, {this, [this](int places, int price) {
                                      _okButton->SetInteractable(true);
                                      // Has to be set before UpdateButton, which compares each
                                      // button with it.
                                      _selectID = places;
                                      UpdatePrice(price);
                                      UpdateButton();
                                    }});
  }
  // With no choice yet the price is 0, so both gold figures are equal.
  UpdatePrice(0);
  _cancelButton->SetOnClick(this, [this] { CallClosePopup(); });
  _okButton->SetInteractable(false);
  _okButton->SetOnClick(this, [this, callback] {
    CallClosePopup();
    callback(_selectID);
  });
}

void PopupExpeditionExtendSlot::UpdatePrice(int price) {
  const auto& status = UserDataManager::Inst()._user_status;
  // A missing status is shown as 0 gold.
  const std::int64_t gold = status ? status->GetGold(0) : 0;
  _prev->SetText(std::to_string(gold));
  _next->SetText(std::to_string(gold - price));
}

void PopupExpeditionExtendSlot::UpdateButton() {
  for (const auto& [places, button] : _slotButtons) {
    // The map's keys start at 1, which leaves 0 free to mean that nothing is chosen.
    if (button) button->SetStatus(_selectID != 0 && places == _selectID);
  }
}

}  // namespace VL
