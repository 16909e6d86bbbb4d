/*
 * Fills the party page from a list of unit records, reusing the cards already under the `partys`
 * node and creating one only when the list is longer than the children there. Init sets the title
 * and the back button, and SetUnits may then run again with a new list. No list of cards is
 * stored: Cards() gathers them from the node's children on each call.
 */
#include "arena/live/widgets/PopupGuildUnit.h"

#include "arena/live/widgets/PartsGuildParty.h"
#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PopupGuildUnit> REGISTRATION("PopupGuildUnit");

}  // namespace

void PopupGuildUnit::Bind(Binder& children) {
  children(_spanText, "spanText")(_items.unitName, "unitName")(_items.backButton, "backButton");
  children(_items.partys, "partys");
}

void PopupGuildUnit::Init(std::string_view title) {
  PopupBaseFullScreen::Init(title, WINDOW_TYPE::Normal);
  // The plain close: the cards' information popups are left as they are.
  _items.backButton->SetOnClick(this, [this] { PopupBaseFullScreen::CallClosePopup(); });
}

void PopupGuildUnit::SetUnits(std::string_view unitName, const std::vector<Events::UnitJson>& units, int selectedParty,
                              Action<int> selectAction) {
  _items.unitName->SetText(unitName);
  Node& partys = *_items.partys;
  for (size_t i = 0; i < units.size(); ++i) {
    const int index = static_cast<int>(i);
    // With 2 cards present and 3 records, indices 0 and 1 reuse their cards and index 2 makes a
    // new one.
    const Ref<PartsGuildParty> card = index < partys.ChildCount() ? partys.Child(index).GetComponent<PartsGuildParty>()
                                                                  : PartsGuildParty::Create(partys);
    // A reused card may have been hidden by an earlier, shorter list.
    card->SetActive(true);
    card->Init(units[i], selectedParty, selectAction);
  }
  // A unit with fewer parties than before leaves no stale cards behind.
  for (int i = static_cast<int>(units.size()); i < partys.ChildCount(); ++i) partys.Child(i).SetActive(false);
}

void PopupGuildUnit::CallClosePopup(Action<> closeCompleteAction) {
  // Hidden cards are finished too, since Cards() does not look at whether a card is active.
  for (const Ref<PartsGuildParty>& card : Cards()) card->Finish();
  PopupBaseFullScreen::CallClosePopup(std::move(closeCompleteAction));
}

std::vector<Ref<PartsGuildParty>> PopupGuildUnit::Cards() const {
  std::vector<Ref<PartsGuildParty>> cards;
  for (Node& child : _items.partys->Children()) {
    if (PartsGuildParty* card = child.GetComponent<PartsGuildParty>()) cards.emplace_back(card);
  }
  return cards;
}

}  // namespace VL
