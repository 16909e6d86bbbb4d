/*
 * Shows the unit to be overwritten as a fixed card and the other existing units as pages to copy
 * from. OK passes both unit numbers to the caller's action, which does the sending and the
 * closing. Init fills the fixed card, then InitPages rebuilds the pages along with `_pageUnitID`,
 * which turns a page number into a unit number. That list must keep the order of the cards in the
 * scroll view, or OK would name another unit than the one shown.
 */
#include "arena/organize/PopupOrganizeGuildCopyParty.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "arena/organize/ArenaUnits.h"
#include "assets/AssetManager.h"
#include "base/JP.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "player/UserDataManager.h"
#include "ui/EffectButton.h"
#include "ui/paging/PageScrollRect.h"

namespace VL {
namespace {

const RegisterComponent<PopupOrganizeGuildCopyParty> REGISTRATION("PopupOrganizeGuildCopyParty");

// Searches depth first and tests a child before its descendants, so the first match in tree order
// wins. The root itself is not tested, and null means that nothing below it has the name.
Node* FindNamed(Node& root, std::string_view name) {
  for (Node& child : root.Children()) {
    if (child.Name() == name) return &child;
    if (Node* found = FindNamed(child, name)) return found;
  }
  return nullptr;
}

/// The parts of a card and its rows are found by name, in every copy of them.
Node& Part(Node& root, std::string_view name) {
  // A missing name stops the binding here, with both names in the message, instead of leaving an
  // empty node to fail later.
  Node* found = FindNamed(root, name);
  if (!found) throw std::runtime_error(fmt::format("no {} under {}", name, root.Name()));
  return *found;
}

API::Records<API::user_gvg_party> PartiesOf(int unitId) {
  auto parties = UserDataManager::Inst().GetGVGParty(unitId);
  std::ranges::stable_sort(parties, {}, [](const auto& party) { return party->party_id; });
  return parties;
}

}  // namespace

void PopupOrganizeGuildCopyParty::PartyInfo::Bind(Node& row) {
  obj = row;
  characterImage = Part(row, "CharacterImage").GetComponent<Image>();
  emptyIcon = Part(row, "EmptyIcon");
  partyName = Part(row, "PartyName").GetComponent<Text>();
  totalPower = Part(row, "TotalPower").GetComponent<Text>();
}

void PopupOrganizeGuildCopyParty::PartyInfo::Init(int illustID, std::string_view partyNameStr,
                                                  std::string_view totalAtkStr) {
  // An id below 1 means that there is no leader to draw: the empty icon takes the picture's place
  // and no sprite is loaded.
  emptyIcon->SetActive(illustID < 1);
  characterImage->SetActive(illustID >= 1);
  if (illustID >= 1) characterImage->SetSprite(AssetManager::LoadCharacterIconFace(illustID, 1));
  partyName->SetText(partyNameStr);
  totalPower->SetText(totalAtkStr);
}

void PopupOrganizeGuildCopyParty::UnitBase::Bind(Node& card) {
  obj = card;
  content = Part(card, "content");
  unitTitleText = Part(card, "unitTitleText").GetComponent<Text>();
  selectParty = Part(card, "selectParty");
  partyInfo = Part(card, "partyInfo");
}

void PopupOrganizeGuildCopyParty::UnitBase::CreateItem(int id, std::string_view unitName, bool isSelectUnit,
                                                       const API::Records<API::user_gvg_party>& partyDataList) {
  unitID = id;
  unitTitleText->SetText(unitName);
  selectParty->SetActive(isSelectUnit);
  obj->SetName(fmt::format("Unit{}", id));
  // The row template stays the first child; the rows of the three slots follow it.
  for (const Ref<Node>& row : content->CopyOfChildren()) {
    // Sparing only the template lets a second call replace the rows instead of adding three more.
    // The loop walks a copy of the child list because destroying a row changes the real one.
    if (row != partyInfo) row->DestroyNow();
  }
  // The template is shown while it is cloned, so that the rows are not copied from a hidden node,
  // and is hidden again after the loop.
  partyInfo->SetActive(true);
  for (int slot = 1; slot <= ArenaUnits::MaxPartyNum; ++slot) {
    PartyInfo row;
    row.Bind(partyInfo->Clone(*content));
    // Parties are matched by number, not position, so the list may be in any order or have gaps:
    // with parties 1 and 3, row 2 is drawn as empty.
    const auto party = std::ranges::find_if(partyDataList, [slot](const auto& p) { return p->party_id == slot; });
    if (party != partyDataList.end()) {
      const StructCharacter* leader = DBManager::Inst().GetCharacter_ID((*party)->dynamis_character_id);
      // A leader that the tables do not know becomes 0, so the row shows the empty icon but still
      // the party's power.
      row.Init(leader ? leader->illust_id : 0, fmt::format("PARTY{}", slot),
               fmt::format("総戦力:{}", ArenaUnits::TotalPower(**party)));
    } else {
      row.Init(0, fmt::format("PARTY{}", slot), "総戦力:0");
    }
  }
  partyInfo->SetActive(false);
}

void PopupOrganizeGuildCopyParty::Bind(Binder& children) {
  children(_baseCard, "baseUnit")(_scrollView, "toCopy")(_rightArrow, "rightArrow")(_leftArrow, "leftArrow");
  children(_noUnitText, "noUnitText")(_spanText, "spanText")(_warningText, "warningText")(_okButton, "okButton");
  children(_canselButton, "cancelButton");
}

void PopupOrganizeGuildCopyParty::Init(int baseUnitID, Action<int, int> copyAction) {
  PopupBaseSpread::Init("COPY", WINDOW_TYPE::LARGE);
  const auto unit = ArenaUnits::FindUnit(baseUnitID);
  const std::string name = ArenaUnits::UnitName(baseUnitID);
  _spanText->SetText(fmt::format(fmt::runtime(JP::OrganizeCopyMessage), name));
  _warningText->SetText(fmt::format(fmt::runtime(JP::OrganizeCopyWarningMessage), name));
  // This can be a local, since CreateItem writes into the nodes and no handler refers back to it.
  UnitBase base;
  base.Bind(*_baseCard);
  base.CreateItem(baseUnitID, name, unit && unit->is_select == 1, PartiesOf(baseUnitID));
  InitPages(baseUnitID);
  _canselButton->SetOnClick(this, [this] { CloseAndDestroy(); });
  // The target is fixed by Init, but the source is read at the tap, from the page shown then.
  _okButton->SetOnClick(this, [this, baseUnitID, copyAction] { copyAction(baseUnitID, GetCurrentUnitID()); });
  // With no other unit there is nothing to copy from.
  _okButton->SetInteractable(!_pageUnitID.empty());
}

void PopupOrganizeGuildCopyParty::InitPages(int baseUnitID) {
  // The old pages go first, so that a second Init does not add its cards behind them.
  for (const Ref<Node>& card : _unitBaseList) {
    if (card) card->DestroyNow();
  }
  _unitBaseList.clear();
  _pageUnitID.clear();
  for (int u = 1; u <= ArenaUnits::MaxUnitNum; ++u) {
    const auto unit = ArenaUnits::FindUnit(u);
    // A unit is not offered as its own source, and one without a record has no parties to give.
    // With units 1, 2 and 4 made and unit 2 as the target, `_pageUnitID` becomes {1, 4}, so page 1
    // is unit 4.
    if (u == baseUnitID || !unit) continue;
    Node& card = Instantiate("GuildCopyUnitCard", _scrollView->Content());
    UnitBase page;
    page.Bind(card);
    page.CreateItem(u, unit->name, unit->is_select == 1, UserDataManager::Inst().GetGVGParty(u));
    _unitBaseList.push_back(card);
    _pageUnitID.push_back(u);
  }
  _noUnitText->SetActive(_pageUnitID.empty());
  _scrollView->SetPageIndex(0, false);
  // With a single page, either arrow would only lead back to it.
  const bool isPaged = _pageUnitID.size() > 1;
  _leftArrow->SetInteractable(isPaged);
  _rightArrow->SetInteractable(isPaged);
  _leftArrow->SetOnClick(this, [this] { Step(-1); });
  _rightArrow->SetOnClick(this, [this] { Step(1); });
}

// Wraps round at both ends. With 3 pages, a step back from page 0 gives -1 and becomes 2, and a
// step on from page 2 gives 3 and becomes 0.
void PopupOrganizeGuildCopyParty::Step(int step) {
  const int max = static_cast<int>(_pageUnitID.size());
  if (max == 0) return;
  int target = _scrollView->GetPageNow() + step;
  if (target < 0) target = max - 1;
  if (target >= max) target = 0;
  _scrollView->SetPageIndex(target, true);
}

int PopupOrganizeGuildCopyParty::GetCurrentUnitID() const {
  // 0 is no unit's number. Returning early also keeps the clamp below from getting an upper bound
  // of -1, under its lower bound of 0.
  if (_pageUnitID.empty()) return 0;
  // A page number outside the list is pulled to the nearest end: with 2 pages, 2 is read as 1.
  return _pageUnitID[std::clamp(_scrollView->GetPageNow(), 0, static_cast<int>(_pageUnitID.size()) - 1)];
}

}  // namespace VL
