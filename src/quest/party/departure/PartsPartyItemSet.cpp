/*
 * Lets the player arrange supplies with pairs of taps. The first tap is remembered in _pending,
 * the second hands both places to SupplyItems::Move, and UpdateItem then redraws the slots and the
 * list from _supplies. The arrangement lives in _supplies alone and the icons only mirror it, so a
 * change to it needs a redraw. Long presses and scrolling leave it as it is.
 */
#include "quest/party/departure/PartsPartyItemSet.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "master/DBManager.h"
#include "quest/party/departure/PartsChapterItemIcon.h"
#include "ui/EffectButton.h"
#include "ui/scroll/UIDragEventScrollRect.h"

namespace VL {
namespace {

const RegisterComponent<PartsPartyItemSet> REGISTRATION("PartsPartyItemSet");

constexpr size_t ITEMS_IN_VIEW = 5;
/// A share of the list's length, for each frame that a scroll button is held.
constexpr float SCROLL_STEP = 0.01f;
constexpr int LONG_DESCRIPTION = 70;

}  // namespace

void PartsPartyItemSet::Bind(Binder& children) {
  children(_itemSelectBase, "highlight")(_itemDetails, "slot")(_removeItemDetail, "remove")(_itemScrollView, "list");
  children(_itemNextButton, "nextButton")(_itemBackButton, "backButton");
  children(_itemDetailTextBase, "descriptionBase")(_itemDetailText, "description");
  children.Get<EffectButton>("nextButton").onHoldDown = {this, [this] { ScrollBy(SCROLL_STEP); }};
  children.Get<EffectButton>("backButton").onHoldDown = {this, [this] { ScrollBy(-SCROLL_STEP); }};
  _itemScrollView->SetOnEndDragCallBack({this, &PartsPartyItemSet::UpdateScrollButtons});
}

void PartsPartyItemSet::Init() {
  _supplies = SupplyItems::OfPlayer();
  _itemScrollView->Content().SetX(0);
  _itemBackButton->SetActive(false);
  _itemNextButton->SetActive(_supplies.owned.size() > ITEMS_IN_VIEW);
  UpdateItem();
}

void PartsPartyItemSet::UpdateItem() {
  // Places are indexes and a move may shift the list, so the remembered tap ends here, and the
  // icons below get their taps anew with the current indexes.
  _pending.reset();
  _itemSelectBase->SetActive(false);
  for (int i = 0; i < SupplyItems::SLOTS; ++i) Draw(*_itemDetails[i], {true, i}, _supplies.slots[i]);
  Draw(*_removeItemDetail, SupplyItems::REMOVE_ENTRY, std::nullopt);
  _haveDetails.Reset();
  for (int i = 0; i < std::ssize(_supplies.owned); ++i) {
    Draw(_haveDetails.Next(_itemScrollView->Content()), {false, i}, _supplies.owned[i]);
  }
}

void PartsPartyItemSet::Draw(PartsChapterItemIcon& icon, Place place, const std::optional<SupplyItems::Item>& item) {
  const Action<> tap(this, [this, place] { OnTap(place); });
  const StructItem* master = item ? DBManager::Inst().GetItem_ID(item->item_id) : nullptr;
  if (master) {
    icon.SetItem(*master, item->amount, place.isSlot);
    icon.SetButtonAction(tap, {this, [this, master] { ShowDescription(master->description); }},
                         {this, &PartsPartyItemSet::HideDescription});
    return;
  }
  icon.SetNoItem(place.isSlot);
  icon.SetButtonAction(tap);
  // An empty place is done here. What follows handles an item whose id has no master record: in a
  // slot it looks empty, in the list its icon is hidden.
  if (!item) return;
  LogError(fmt::format("item not found{}", item->item_id));
  if (!place.isSlot) icon.SetActive(false);
}

void PartsPartyItemSet::OnTap(Place place) {
  // The second tap completes the move whichever place it hits. The scroll buttons follow, since
  // the list may have grown or shrunk.
  if (_pending) {
    _supplies.Move(*_pending, place);
    UpdateItem();
    return UpdateScrollButtons();
  }
  _pending = place;
  if (!place.isSlot) return;
  _itemDetails[place.index]->SetBaloon(true);
  _itemSelectBase->SetActive(true);
  // Choosing a slot brings the start of the list back into view, where the entry that empties a
  // slot is.
  _itemScrollView->ScrollToLeft();
  UpdateScrollButtons();
}

void PartsPartyItemSet::ShowDescription(std::string_view text) {
  // Counted in UTF-16 units, so a common Japanese character counts as one and not as its three
  // UTF-8 bytes. A text of 69 units still gets size 24, one of 70 gets 20.
  const bool isLong = Strings::Utf16Length(text) >= LONG_DESCRIPTION;
  _itemDetailText->SetText(text);
  _itemDetailText->SetFontSize(isLong ? 20 : 24);
  _itemDetailText->SetMinFontSize(isLong ? 20 : 0);
  // A fade still running would work against the new one. The text is fully visible after 0.6
  // seconds, 0.2 of delay and 0.4 of fading.
  Tween::KillFade(_itemDetailTextBase);
  Tween::Fade(_itemDetailTextBase, 1, 0.4f).SetDelay(0.2f);
}

void PartsPartyItemSet::HideDescription() {
  // This also ends a fade-in that is still waiting out its delay, so a short press doesn't bring
  // the text up later.
  Tween::KillFade(_itemDetailTextBase);
  Tween::Fade(_itemDetailTextBase, 0, 0.2f);
}

void PartsPartyItemSet::ScrollBy(float step) {
  const float position = _itemScrollView->NormalizedPosition(Axis::X) + step;
  // The ends must be exact, because UpdateScrollButtons compares with 0 and 1: 0.995 plus a step
  // of 0.01 becomes 1, not 1.005.
  _itemScrollView->SetNormalizedPosition(Axis::X, std::clamp(position, 0.0f, 1.0f));
  UpdateScrollButtons();
}

void PartsPartyItemSet::UpdateScrollButtons() {
  // With five items both buttons stay hidden. With six, the start offers only the next button, the
  // end only the back button, and a position between them both.
  const bool overflows = _supplies.owned.size() > ITEMS_IN_VIEW;
  const float position = _itemScrollView->NormalizedPosition(Axis::X);
  _itemNextButton->SetActive(overflows && position < 1);
  _itemBackButton->SetActive(overflows && position > 0);
}

}  // namespace VL
