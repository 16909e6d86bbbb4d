/*
 * Builds both rows of cards from the rosters, then finds, updates, selects and greys them. No list
 * of cards is stored: each operation walks the children of a row's content node, so results come
 * in sibling order and a card moved to the other row is found there. The tap modes work by giving
 * cards a click action. The card flips itself, the action settles the selection of the others, and
 * only then does the caller's action run, so it can read the result.
 */
#include "battle/party/QuestCharaSelectBase.h"

#include <algorithm>
#include <utility>

#include "battle/stage/Gauges.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/input/ScrollView.h"
#include "player/UserDataManager.h"
#include "player/combat/QuestCharacterParam.h"
#include "ui/ColorUtils.h"

namespace VL {
namespace {

const RegisterComponent<QuestCharaSelectBase> REGISTRATION("QuestCharaSelectBase");

constexpr float COVER_ALPHA = 0.5f;

}  // namespace

void QuestCharaSelectBase::Bind(Binder& children) {
  children(_main.window, "mainPartyWindow")(_main.content, "mainCharaContent");
  children(_main.empty, "mainEmpty")(_main.cover, "selectCover");
  children(_sub.window, "subPartyWindow")(_sub.content, "subCharaContent");
  children(_sub.empty, "subEmpty")(_sub.cover, "subSelectCover");
  children(_horizontalWindow, "horizontalWindow");
}

// The cards

void QuestCharaSelectBase::Init(const SortAction& sortAction, const Roster& mainMembers, const Roster& subMembers) {
  CreateCharaList(mainMembers, false, sortAction);
  CreateCharaList(subMembers, true, sortAction);
  // In the scroll view both rows have to stay visible. Otherwise the back row is put away, even if
  // it was open.
  if (isHorizontal) return;
  isVertical = false;
  PutAtRest(_sub);
  _sub.window->SetActive(false);
}

void QuestCharaSelectBase::CreateCharaList(const Roster& members, bool isSubCharactor, const SortAction& sortAction) {
  const Row& row = RowOf(!isSubCharactor);
  std::vector<Card> cards = GetCards(!isSubCharactor);
  // Surplus cards go from the end, and at once, so that the next walk over the row does not meet
  // them. With five cards and three members the first three are reused.
  for (; cards.size() > members.size(); cards.pop_back()) cards.back()->GetNode().DestroyNow();
  while (cards.size() < members.size()) cards.push_back(PartsQuestCharacter::Create(*row.content));

  for (size_t i = 0; i < members.size(); ++i) {
    const QuestCharacterParam& member = *members[i];
    // Each member in a roster has to carry its player part.
    const QuestPlayerParam& player = member._player.value();
    PartsQuestCharacter& card = *cards[i];
    // Init has to come first, since it clears the guest mark set below. It also empties the
    // dynamis gauge and resets the tension sign, which keep that state until they are updated
    // separately.
    card.Init(member.ID, player.SLOT_NO, member.MODEL_ID, isSubCharactor, sortAction);
    card.UpdateHp(member.HP, member.HP_MAX);
    card.UpdateStGauge(Gauges::Rate(player.ST, player.ST_MAX));
    card.SetGuest(player.IS_GUEST);
    card.SetDynamisMode(player.IS_DYNAMIS);
    card.SetStatusIcon(members[i]);
  }
  CreateCharacterBG(members.size(), row);
}

void QuestCharaSelectBase::CreateCharacterBG(size_t memberCount, const Row& row) {
  row.empty->SetActive(memberCount < PartySlot::PER_CATEGORY);
  // New cards are appended behind the placeholder, so it has to be moved to the end again.
  row.empty->SetAsLastSibling();
}

std::vector<Ref<PartsQuestCharacter>> QuestCharaSelectBase::GetCards(bool isMainChara) const {
  std::vector<Card> cards;
  for (const Node& child : RowOf(isMainChara).content->Children()) {
    // The row's placeholder is a child too, but has no card component and is skipped.
    if (auto* card = child.GetComponent<PartsQuestCharacter>()) cards.emplace_back(card);
  }
  return cards;
}

std::vector<Ref<PartsQuestCharacter>> QuestCharaSelectBase::AllCards() const {
  std::vector<Card> cards = GetCards(true);
  std::ranges::copy(GetCards(false), std::back_inserter(cards));
  return cards;
}

Ref<PartsQuestCharacter> QuestCharaSelectBase::FindCard(bool isMainChara, int partyId) const {
  for (const Card& card : GetCards(isMainChara)) {
    if (card->_partyId == partyId) return card;
  }
  return nullptr;
}

// The front row is searched first; the result is null if neither row has the member.
Ref<PartsQuestCharacter> QuestCharaSelectBase::FindCard(int partyId) const {
  const Card card = FindCard(true, partyId);
  return card ? card : FindCard(false, partyId);
}

// The member must have a card in the row named by `isMainChara`. The same holds for the two
// methods below.
void QuestCharaSelectBase::UpdateHP(bool isMainChara, int partyId, int hp, int maxHp) {
  FindCard(isMainChara, partyId)->UpdateHp(hp, maxHp);
}

void QuestCharaSelectBase::UpdateStGauge(bool isMainChara, int partyId, float stRate) {
  FindCard(isMainChara, partyId)->UpdateStGauge(stRate);
}

void QuestCharaSelectBase::SetStatusIcon(bool isMainChara, const CombatantPtr& member) {
  FindCard(isMainChara, member->ID)->SetStatusIcon(member);
}

// The selection

std::vector<int> QuestCharaSelectBase::GetSelected(bool isMainChara) const {
  std::vector<int> partyIds;
  for (const Card& card : GetCards(isMainChara)) {
    // An unselected card answers -1, so 0 counts as a valid party id.
    if (card->GetSelectPartyId() >= 0) partyIds.push_back(card->_partyId);
  }
  return partyIds;
}

// With cards 1, 2 and 3 and `excludedId` 2, selecting all leaves 1 and 3 selected and clears 2.
void QuestCharaSelectBase::SetMainSelectcharacterAll(bool isSelect, bool isMaskChange, int excludedId) {
  for (const Card& card : GetCards(true))
    card->SetSelectCharacter(isSelect && card->_partyId != excludedId, isMaskChange);
}

void QuestCharaSelectBase::SetSubSelectcharacterAll(bool isSelect, bool isMaskChange) {
  for (const Card& card : GetCards(false)) card->SetSelectCharacter(isSelect, isMaskChange);
}

void QuestCharaSelectBase::SetMainSelectcharacterSingle(bool isSelect, int partyId) {
  for (const Card& card : GetCards(true)) card->SetSelectCharacter(isSelect && card->_partyId == partyId, true);
}

// At most one row keeps a selection. For main member 4 the front row selects 4 alone and the back
// row is cleared. With `isSelect` false both rows are cleared, whatever the id.
void QuestCharaSelectBase::SetAllSelectcharacterSingle(bool isMainChara, bool isSelect, int partyId) {
  SetMainSelectcharacterSingle(isMainChara && isSelect, partyId);
  for (const Card& card : GetCards(false)) {
    card->SetSelectCharacter(!isMainChara && isSelect && card->_partyId == partyId, true);
  }
}

void QuestCharaSelectBase::ClearGrayOut() {
  for (const Card& card : AllCards()) card->SetGrayOut(false);
}

void QuestCharaSelectBase::SetGuestCharacterCollisionAll(bool isActive) {
  // Cards of ordinary members keep whatever grey-out they have.
  for (const Card& card : AllCards()) card->SetGuestGrayOut(!isActive);
}

void QuestCharaSelectBase::SetRemoveCharacterButton() {
  for (const Card& card : AllCards()) card->SetRemoveCharacterButton();
}

void QuestCharaSelectBase::SetSelectCover(bool isShown) { ShowCovers(isShown, ColorUtils::SelectYellowColor); }

void QuestCharaSelectBase::SetSelectBlackCover(bool isShown) { ShowCovers(isShown, Color::BLACK); }

// The yellow and the black cover are the same two images, so the last call decides the colour, and
// hiding either hides both.
void QuestCharaSelectBase::ShowCovers(bool isShown, Color color) {
  for (const Ref<Image>& cover : {_main.cover, _sub.cover}) {
    cover->SetColor(color.WithAlpha(COVER_ALPHA));
    cover->SetActive(isShown);
  }
}

// What a tap does

void QuestCharaSelectBase::SelectInBattle(const Action<>& action) {
  // A second tap on the selected card arrives with `isSelect` false. That clears the whole row,
  // and the action still runs, so it has to cope with an empty selection.
  const auto select = [this, action](bool isSelect, int partyId) {
    SetMainSelectcharacterSingle(isSelect, partyId);
    action();
  };
  for (const Card& card : GetCards(true)) card->SetSelectCharacterButton({this, select});
}

void QuestCharaSelectBase::SelectInStep(const Action<>& action) {
  for (const Card& card : AllCards()) {
    card->SetSelectCharacterButton({this, [this, card, action](bool isSelect, int partyId) {
                                      // The row is read from the card at the time of the tap, so
                                      // this stays right after the card has changed rows.
                                      SetAllSelectcharacterSingle(!card->_isSubCharactor, isSelect, partyId);
                                      action();
                                    }});
  }
}

void QuestCharaSelectBase::SelectChainCharacter(const std::vector<int>& partyIds, const Action<>& action) {
  // Copies left from an earlier call would otherwise lie on top of the new ones.
  DropChainCopies();
  // The caller reads the pick from the selection, which an earlier pick must not be part of.
  SetMainSelectcharacterAll(false, true);
  SetSelectBlackCover(true);
  for (const Card& card : GetCards(true)) {
    if (std::ranges::count(partyIds, card->_partyId) == 0) continue;
    // The cover blocks the real cards, so a copy is placed on the cover itself and takes the tap
    // for its original.
    const Card copy = _chainCopies.emplace_back(Clone(*card, _main.cover->GetNode()));
    copy->GetNode().SetName("chainPick");
    // The copy has another parent, so only the world position puts it exactly over its card.
    copy->GetNode().SetWorldPosition(card->GetNode().WorldPosition());
    copy->SetGrayOut(false);
    copy->SetSearchAction(card->GetSearchAction());
    copy->SetSelectCharacterButton({this, [this, card, action](bool isSelect, int) {
                                      // The pick is recorded on the real card, because the copy is
                                      // about to go and GetSelected looks only at the rows. The
                                      // real card's frame is left alone.
                                      card->SetSelectCharacter(isSelect, false);
                                      DropChainCopies();
                                      action();
                                    }});
  }
}

void QuestCharaSelectBase::DropChainCopies() {
  for (const Card& copy : std::exchange(_chainCopies, {})) copy->DestroyNode();
}

void QuestCharaSelectBase::SetItemTarget(int itemId, const Combatants* battle) {
  for (const Card& card : AllCards()) {
    // A battle id stays with its member through a swap, while the stored party is addressed by place.
    const int target = battle ? card->_partyId : PartySlot::UniqueID(card->GetCategory(), card->_slotNo);
    // Each card is tested as the sole target. The mask is set either way, so a call for another
    // item also lifts grey-outs that no longer apply.
    card->SetGrayOut(!UserDataManager::Inst().IsUseItem(itemId, {target}, battle));
  }
}

}  // namespace VL
