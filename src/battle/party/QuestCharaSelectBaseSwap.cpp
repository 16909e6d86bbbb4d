/*
 * Exchanges two members with two taps. The first tap is remembered in `_firstPick`; a second on
 * another card swaps them, and one on the same card cancels. A swap moves the nodes, reports the
 * old places, and then updates the places stored in the cards.
 */
#include <utility>

#include "battle/party/QuestCharaSelectBase.h"
#include "engine/scene/Node.h"

namespace VL {

void QuestCharaSelectBase::SetPartyChangeCharacterButton() {
  _firstPick = nullptr;
  UngreyMainMembers();
  for (const Card& card : AllCards()) {
    if (card->_isSubCharactor && card->IsDead()) {
      card->SetGrayOut(true);
    } else {
      card->SetSelectCharacterButton({this, [this, card](bool isSelect, int) { TapForSwap(card, isSelect); }});
    }
  }
}

void QuestCharaSelectBase::TapForSwap(const Card& card, bool isSelect) {
  if (isSelect && !_firstPick) return PickFirst(card);
  // Only the first pick itself can cancel the exchange.
  if (!isSelect && card != _firstPick) return;

  const Card first = std::exchange(_firstPick, nullptr);
  // Clears the selection of both rows.
  SetAllSelectcharacterSingle(true, false, 0);
  if (isSelect) Exchange(*first, *card);
  UngreyMainMembers();
}

// A fallen main member can only trade places with a living sub member.
void QuestCharaSelectBase::PickFirst(const Card& card) {
  _firstPick = card;
  SetAllSelectcharacterSingle(!card->_isSubCharactor, true, card->_partyId);
  if (card->_isSubCharactor) return;
  for (const Card& other : GetCards(true)) {
    if (other != card && (card->IsDead() || other->IsDead())) other->SetGrayOut(true);
  }
}

void QuestCharaSelectBase::Exchange(PartsQuestCharacter& first, PartsQuestCharacter& second) {
  Node& a = first.GetNode();
  Node& b = second.GetNode();
  // Both places are read before anything moves. In one row of a, x, b the places are 0 and 2: b
  // moves to 0, giving b, a, x, then a moves to 2, giving b, x, a.
  const int placeOfA = a.SiblingIndex();
  const int placeOfB = b.SiblingIndex();
  if (Node& rowOfA = *a.Parent(); &rowOfA != b.Parent()) {
    a.SetParent(*b.Parent());
    b.SetParent(rowOfA);
  }
  b.SetSiblingIndex(placeOfA);
  a.SetSiblingIndex(placeOfB);

  // Has to run before the swaps below, since the sort action is given the places the members are
  // leaving.
  first.UpdateMemberList(second.GetCategory(), second._slotNo, first.GetCategory(), first._slotNo);
  std::swap(first._isSubCharactor, second._isSubCharactor);
  std::swap(first._slotNo, second._slotNo);
  for (PartsQuestCharacter* card : {&first, &second}) card->SetGrayOut(card->_isSubCharactor && card->IsDead());
}

// Guests keep their grey-out, so they cannot be picked while it is on.
void QuestCharaSelectBase::UngreyMainMembers() {
  for (const Card& card : GetCards(true)) {
    if (!card->IsGuest()) card->SetGrayOut(false);
  }
}

}  // namespace VL
