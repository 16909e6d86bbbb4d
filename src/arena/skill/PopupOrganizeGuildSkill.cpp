/*
 * Lets the player choose a party's active or passive skills from those its members have learnt,
 * and sends the choice to the server. Init builds the candidates in `_memberDB`; `_skillJsons`
 * (the choice) and `_selectJson` (the current selection) point at those same entries, so entries
 * are matched by pointer. A tap in either list goes through SelectSkill, which starts a selection
 * or has CloseSelection settle it, and UpdateSkill then redraws the rows of the choice. OK,
 * Disband and Auto each end in a request, but Auto's reply only replaces the choice on screen.
 */
#include "arena/skill/PopupOrganizeGuildSkill.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "arena/organize/PopupOrganizeGuildSelectAuto.h"
#include "arena/skill/GvgSkillSlot.h"
#include "arena/skill/PartsGvgActiveSkill.h"
#include "arena/skill/PartsGvgPassiveSkill.h"
#include "arena/skill/PartsGvgSkillSlots.h"
#include "arena/skill/PopupOrganizeGuildFormation.h"
#include "base/DictionaryExtension.h"
#include "base/JP.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "net/APIManager.h"
#include "player/UserDataManager.h"
#include "ui/EffectButton.h"
#include "ui/paging/PageScrollRect.h"

namespace VL {
namespace {

const RegisterComponent<PopupOrganizeGuildSkill> REGISTRATION("PopupOrganizeGuildSkill");

// These tell which list a tap or the selection belongs to; `_selectSide` is 0 while nothing is
// selected.
constexpr int CANDIDATE = 1;
constexpr int CHOSEN = 2;

}  // namespace

Ref<PopupOrganizeGuildSkill> PopupOrganizeGuildSkill::Create() {
  const Ref<PopupOrganizeGuildSkill> popup = Popup::Create<PopupOrganizeGuildSkill>();
  popup->PopupBaseFullScreen::Init(WINDOW_TYPE::Normal);
  return popup;
}

void PopupOrganizeGuildSkill::Bind(Binder& children) {
  children(_selectFrame, "selectFrame")(_skillLimitNum, "skillLimitNum")(_unitName, "unitName")(
      _partyName, "partyName")(_skillInfo, "skillInfo")(_skillInfoHint, "skillInfoHint")(_skillScroll, "skillScroll")(
      _skillScrollContent, "skillScroll/content")(_skillLeftButton, "skillLeftButton")(
      _skillRightButton, "skillRightButton")(_memberScrollContent, "members/content")(_noSkillText, "noSkillText")(
      _gvgSkillSlot, "gvgSkillSlot")(_backButton, "backButton")(_okButton, "okButton")(_disbandButton, "disbandButton")(
      _autoButton, "autoButton");
}

// The two lists.

void PopupOrganizeGuildSkill::Init(ESkillUseful skillUseful, std::shared_ptr<const API::user_gvg_party> partyDB,
                                   const API::Records<API::user_gvg_party_member>& memberDB,
                                   const std::vector<Entry>& skillJsons, int skillNum, Action<> backCB,
                                   Action<std::vector<Entry>> nextCB) {
  PopupBaseFullScreen::Init(skillUseful == ESkillUseful::PASSIVE ? "PASSIVE SKILL" : "ACTIVE SKILL");
  // The old selection points at entries that BuildCandidates is about to replace.
  ClearSelection();
  _skillNum = 0;
  _selectFrame->SetActive(false);
  for (SelectFrame& frame : _selectFrames) frame.SetDisableSelectFrame();
  _skillUseful = skillUseful;
  _partyDB = std::move(partyDB);
  _backCB = std::move(backCB);
  _nextCB = std::move(nextCB);

  // Needs the kind of skill and the party set above, and has to run before FindCandidate is used
  // on the earlier choice.
  BuildCandidates(memberDB);
  _skillJsons.clear();
  for (const Entry& chosen : skillJsons) {
    // A member who has left the party, or a skill that is no longer learnt, cannot be shown or kept.
    if (EntryPtr candidate = FindCandidate(chosen.characterID, chosen.skillID)) _skillJsons.push_back(candidate);
  }
  _skillNum = skillNum;
  if (_PartsGvgActiveSkill) _PartsGvgActiveSkill->GetNode().SetActive(false);
  if (_PartsGvgPassiveSkill) _PartsGvgPassiveSkill->GetNode().SetActive(false);
  _skillInfoHint->SetActive(true);

  const int unitId = _partyDB->unit_id;
  const auto& units = UserDataManager::Inst()._user_gvg_unit;
  const auto unit = std::ranges::find_if(units, [&](const auto& row) { return row->unit_id == unitId; });
  // A unit without a stored row is shown by its number, such as "UNIT3".
  _unitName->SetText(unit != units.end() ? (*unit)->name : fmt::format("UNIT{}", unitId));
  _partyName->SetText(fmt::format("PARTY {}", _partyDB->party_id));

  // The keys are raw addresses of the previous candidates, which no longer mean anything.
  _memberSlot.clear();
  for (Node& child : _memberScrollContent->Children()) child.SetActive(false);
  for (size_t i = 0; i < _memberDB.size(); ++i) {
    Ref<GvgSkillSlot> slot = std::ssize(_memberScrollContent->CopyOfChildren()) > static_cast<int>(i)
                                 ? _memberScrollContent->Child(static_cast<int>(i)).GetComponent<GvgSkillSlot>()
                                 : Clone(*_gvgSkillSlot, *_memberScrollContent);
    // Covers the candidates that are chosen already, so `_skillJsons` must have been filled by
    // now.
    InitMember(*slot, _memberDB[i]);
    slot->GetNode().SetActive(true);
    _memberSlot[_memberDB[i].get()] = slot;
  }
  ShowNoSkill();

  _backButton->SetOnClick(this, [this] { _backCB(); });
  _okButton->SetOnClick(this, &PopupOrganizeGuildSkill::SortParty);
  _disbandButton->SetOnClick(this, &PopupOrganizeGuildSkill::Disband);
  _autoButton->SetOnClick(this, &PopupOrganizeGuildSkill::Auto);
  _skillLeftButton->SetOnClick(this, [this] { TurnPage(-1); });
  _skillRightButton->SetOnClick(this, [this] { TurnPage(1); });
  // The rows have to exist before ShowPage asks the pager for the first one.
  UpdateSkill();
  ShowPage(0);
}

void PopupOrganizeGuildSkill::BuildCandidates(const API::Records<API::user_gvg_party_member>& memberDB) {
  _memberDB.clear();
  const UserDataManager& player = UserDataManager::Inst();
  for (const auto& member : memberDB) {
    if (_skillUseful == ESkillUseful::GVG) {
      for (const auto& record : player.GetCharacterSkillGvgs(member->character_id)) {
        const StructSkillGvg* skill = DBManager::Inst().GetSkillGvg_ID(record->skill_id);
        // Active skills must suit the party's role, and those without a master row are left out;
        // passive ones below are taken whatever the role.
        if (skill && skill->role == _partyDB->role) _memberDB.push_back(std::make_shared<Entry>(CastToJson(*record)));
      }
    } else {
      for (const auto& record : player.GetCharacterSkillGvgPassives(member->character_id)) {
        _memberDB.push_back(std::make_shared<Entry>(CastToJson(*record)));
      }
    }
  }
}

// Without a word, an empty list of the members' skills looks like one that failed to load.
void PopupOrganizeGuildSkill::ShowNoSkill() {
  _noSkillText->SetActive(_memberDB.empty());
  if (!_memberDB.empty()) return;
  const bool isFront = _partyDB->role == ToInt(EGvgRole::FRONT);
  const char* kind = _skillUseful == ESkillUseful::PASSIVE ? "付加" : isFront ? JP::Role_Front : JP::Role_Back;
  _noSkillText->SetText(fmt::format("セットできる{}スキルがありません", kind));
}

void PopupOrganizeGuildSkill::InitMember(GvgSkillSlot& slot, const EntryPtr& entry) {
  // The tap holds its own shared pointer to the entry, so the entry lives as long as the tap may
  // fire.
  slot.Init(_skillUseful, *entry, {this, [this, entry](GvgSkillSlot&, int) { SelectSkill(CANDIDATE, entry); }});
  slot.SetDark(IsChosen(entry->characterID, entry->skillID));
}

void PopupOrganizeGuildSkill::UpdateMember(const EntryPtr& entry, bool on) {
  // An entry that has no slot in the member list is passed over.
  const auto slot = _memberSlot.find(entry.get());
  if (slot != _memberSlot.end() && slot->second) slot->second->SetDark(on);
}

int PopupOrganizeGuildSkill::CountChosen() const {
  // Passive skills count by entry. An active skill counts once however many members bring it:
  // skill 5 from two members and skill 7 from one make 2.
  if (_skillUseful != ESkillUseful::GVG) return static_cast<int>(_skillJsons.size());
  std::set<int> skills;
  for (const EntryPtr& entry : _skillJsons) skills.insert(entry->skillID);
  return static_cast<int>(skills.size());
}

bool PopupOrganizeGuildSkill::IsChosen(int characterID, int skillID) const {
  return std::ranges::any_of(_skillJsons, [&](const EntryPtr& entry) {
    return entry->characterID == characterID && entry->skillID == skillID;
  });
}

// Compares pointers, not ids, which works because `_skillJsons` is filled with the entries of
// `_memberDB`.
void PopupOrganizeGuildSkill::TakeOut(const EntryPtr& entry) { std::erase(_skillJsons, entry); }

PopupOrganizeGuildSkill::EntryPtr PopupOrganizeGuildSkill::FindCandidate(int characterID, int skillID) const {
  const auto found = std::ranges::find_if(
      _memberDB, [&](const EntryPtr& entry) { return entry->characterID == characterID && entry->skillID == skillID; });
  return found != _memberDB.end() ? *found : nullptr;
}

void PopupOrganizeGuildSkill::UpdateSkill() {
  const int count = CountChosen();
  // Paging depends on the number of entries, not of distinct skills, since every holder takes a
  // slot.
  const bool paged = _skillJsons.size() > PartsGvgSkillSlots::MAX_SLOTS;
  _skillLeftButton->SetInteractable(paged);
  _skillRightButton->SetInteractable(paged);

  // One row is kept even for an empty choice, to carry the marker.
  size_t used = 1;
  if (_skillJsons.empty()) {
    const Ref<PartsGvgSkillSlots> row = RowAt(0);
    row->Reset();
    row->SetEmptySlot(true, false);
  } else {
    Ref<PartsGvgSkillSlots> row;
    for (size_t i = 0; i < _skillJsons.size(); ++i) {
      const int column = static_cast<int>(i % PartsGvgSkillSlots::MAX_SLOTS);
      if (column == 0) {
        row = RowAt(static_cast<int>(i / PartsGvgSkillSlots::MAX_SLOTS));
        // Clears the row once, at its first column, so the slots filled after that stay and unused
        // ones are hidden.
        row->Reset();
      }
      // A copy of the pointer, since the tap outlives this pass and `_skillJsons` may have changed
      // by the time it fires.
      const EntryPtr entry = _skillJsons[i];
      row->UpdateSkill(_skillUseful, column, *entry,
                       {this, [this, entry](GvgSkillSlot&, int) { SelectSkill(CHOSEN, entry); }});
      // Pending entries are already in the choice but drawn dark until they are kept. For an
      // active skill this covers every holder, for a passive one just the tapped character.
      const bool pending = _selectSide == CANDIDATE && entry->skillID == _selectSkillID &&
                           (_skillUseful == ESkillUseful::GVG || entry->characterID == _selectCharacterID);
      row->SetDark(column, pending);
    }
    // Rounds up: 4 entries need one row and 5 need (5 + 3) / 4 = 2.
    used = (_skillJsons.size() + PartsGvgSkillSlots::MAX_SLOTS - 1) / PartsGvgSkillSlots::MAX_SLOTS;
    // The marker goes into the last row when that row has room, nothing is pending and the limit
    // is not reached.
    if (_skillJsons.size() % PartsGvgSkillSlots::MAX_SLOTS != 0 && _selectSide != CANDIDATE) {
      row->SetEmptySlot(count < _skillNum, false);
    }
  }
  while (_partsGvgSkillSlots.size() > used) {
    // At once, so that the pager counts only the rows in use; a row may go in its own slot's tap.
    if (_partsGvgSkillSlots.back()) _partsGvgSkillSlots.back()->GetNode().DestroyNow();
    // Rows leave from the back, so the index of those that remain still matches their place in the
    // pager.
    _partsGvgSkillSlots.pop_back();
  }
  _skillLimitNum->SetText(fmt::format("{}/{}", count, _skillNum));
  // An empty choice cannot be sent with OK; Disband is the button that sends one.
  _okButton->SetInteractable(count != 0);
}

// Takes the row from the list, else from a child already in the scroll content, else makes a new
// one. A new row goes to the end of the list, so indices must be asked for in rising order without
// gaps.
Ref<PartsGvgSkillSlots> PopupOrganizeGuildSkill::RowAt(int index) {
  if (index < std::ssize(_partsGvgSkillSlots)) {
    _partsGvgSkillSlots[index]->GetNode().SetActive(true);
    return _partsGvgSkillSlots[index];
  }
  Ref<PartsGvgSkillSlots> row;
  if (index < _skillScrollContent->ChildCount()) {
    row = _skillScrollContent->Child(index).GetComponent<PartsGvgSkillSlots>();
  }
  if (!row) row = PartsGvgSkillSlots::Create(*_skillScrollContent);
  row->GetNode().SetActive(true);
  _partsGvgSkillSlots.push_back(row);
  return row;
}

// Taps.

void PopupOrganizeGuildSkill::SelectSkill(int side, const EntryPtr& entry) {
  // Handles a tap in either list. Tapping the selection again, or the other list while something
  // is selected, ends the selection; any other tap replaces it with the tapped skill.
  const bool isGvg = _skillUseful == ESkillUseful::GVG;
  // For an active skill, another member's slot with the same skill counts as the same selection,
  // because its holders are selected together.
  const bool same = entry->skillID == _selectSkillID && (isGvg || entry->characterID == _selectCharacterID);
  HideFrames();
  // A character id of 0 means that nothing is selected, so a first tap is never taken for a change
  // of list.
  if (same || (_selectCharacterID != 0 && _selectSide != side)) {
    CloseSelection(side);
    return;
  }

  // An active skill brings in each member who has it, a passive one just the tapped entry.
  std::vector<EntryPtr> group;
  for (const EntryPtr& candidate : _memberDB) {
    if (candidate->skillID == entry->skillID && (isGvg || candidate->characterID == entry->characterID)) {
      group.push_back(candidate);
    }
  }
  // Comes before the limit check, so a skill can be read about even when there is no room for it.
  ShowInformation(entry, group);

  int count = CountChosen();
  // The pending entry of an earlier choice gives way to this one.
  if (!IsChosen(entry->characterID, entry->skillID) && _selectSkillID != 0) --count;
  // With a limit of 3, two kept skills and one pending, the count of 3 drops to 2 and the new
  // skill may replace the pending one. Three kept skills stop here.
  if (side == CANDIDATE && count >= _skillNum) return;

  // A pending skill that was not confirmed leaves the choice and its candidates are uncovered,
  // while skills marked in the choice remain chosen and stay covered.
  for (const EntryPtr& old : _selectJson) {
    if (side == CANDIDATE) {
      TakeOut(old);
      UpdateMember(old, false);
    } else {
      UpdateMember(old, true);
    }
  }
  _selectJson.clear();
  UpdateSkill();
  // UpdateSkill may have destroyed rows, and frames hanging in their slots went with them; they
  // must leave the list before one is used again.
  DropDestroyedFrames();

  // Set only after the redraw above, and before the framing and second redraw below, which read
  // these fields.
  _selectSide = side;
  _selectSkillID = entry->skillID;
  _selectCharacterID = entry->characterID;
  // A candidate that is chosen already is only described; it neither becomes pending nor is added
  // again.
  if (side == CANDIDATE && IsChosen(entry->characterID, entry->skillID)) {
    ClearSelection();
    return;
  }
  _selectJson = group;

  if (side == CANDIDATE) {
    FrameCandidates();
    for (const EntryPtr& pending : group) {
      // Removes an entry for the same character and skill before adding it at the end, so a pair
      // is never listed twice.
      std::erase_if(_skillJsons, [&](const EntryPtr& chosen) {
        return chosen->characterID == pending->characterID && chosen->skillID == pending->skillID;
      });
      _skillJsons.push_back(pending);
    }
    UpdateSkill();
    // Pending entries stand at the end of the choice, so the last page shows them. The lower bound
    // covers a pager that reports no pages.
    ShowPage(std::max(_skillScroll->GetPageMax() - 1, 0));
  } else {
    FrameChosen();
    // Marked skills are still part of the choice, so their candidates stay covered.
    for (const EntryPtr& marked : group) UpdateMember(marked, true);
    UpdateSkill();
  }
}

void PopupOrganizeGuildSkill::CloseSelection(int side) {
  // A selection sits on one of the two sides, so this comes down to whether the tap was on a
  // candidate.
  const bool keep = (side == CANDIDATE && _selectSide == CANDIDATE) || (side == CANDIDATE && _selectSide == CHOSEN);
  for (const EntryPtr& entry : _selectJson) {
    // A second tap on a pending candidate keeps it and a tap on a candidate forgets a mark; a tap in the choice
    // takes out what was marked there, or what was pending.
    if (!keep) TakeOut(entry);
    // Entries that stay chosen keep their cover in the member list, and those taken out become
    // free to pick again.
    UpdateMember(entry, keep);
  }
  // Must precede UpdateSkill, which would otherwise still draw the kept entries as pending.
  ClearSelection();
  UpdateSkill();
  // Sets the current page again, since the redraw may have changed the number of rows.
  _skillScroll->SetPageIndex(_skillScroll->GetPageNow(), true);
  DropDestroyedFrames();
}

void PopupOrganizeGuildSkill::ClearSelection() {
  _selectSide = 0;
  _selectSkillID = 0;
  _selectCharacterID = 0;
  _selectJson.clear();
}

void PopupOrganizeGuildSkill::ShowInformation(const EntryPtr& entry, const std::vector<EntryPtr>& group) {
  _skillInfoHint->SetActive(false);
  if (_skillUseful == ESkillUseful::PASSIVE) {
    if (!_PartsGvgPassiveSkill) _PartsGvgPassiveSkill = PartsGvgPassiveSkill::Create(*_skillInfo);
    _PartsGvgPassiveSkill->Init(*entry, false);
    return;
  }
  if (!_PartsGvgActiveSkill) _PartsGvgActiveSkill = PartsGvgActiveSkill::Create(*_skillInfo);
  _PartsGvgActiveSkill->GetNode().SetActive(true);
  // Without this the card would keep the previous skill's text and add the new holders to the old
  // ones.
  _PartsGvgActiveSkill->Reset();
  for (const EntryPtr& holder : group) _PartsGvgActiveSkill->Init(*holder, true);
}

void PopupOrganizeGuildSkill::FrameCandidates() {
  size_t k = 0;
  for (const EntryPtr& pending : _selectJson) {
    const auto slot = _memberSlot.find(pending.get());
    // `k` moves on only when a frame is used, so skipped entries leave no gap in the frames.
    if (slot == _memberSlot.end() || !slot->second) continue;
    FrameAt(k++).SetActiveSelectFrame(slot->second->GetNode(), false);
    // Lifts the cover, so that a pending candidate shows as framed and not as already chosen.
    slot->second->SetDark(false);
  }
}

void PopupOrganizeGuildSkill::FrameChosen() {
  size_t k = 0;
  for (const Ref<PartsGvgSkillSlots>& row : _partsGvgSkillSlots) {
    std::vector<Ref<GvgSkillSlot>> marked;
    if (_skillUseful == ESkillUseful::PASSIVE) {
      if (Ref<GvgSkillSlot> slot = row->IsSkillExist(_selectCharacterID, _selectSkillID)) marked.push_back(slot);
    } else {
      marked = row->IsSkillExists(_selectSkillID);
    }
    for (const Ref<GvgSkillSlot>& slot : marked) {
      // A row also reports hidden slots that still carry the ids of an earlier fill; framing those
      // would use up a frame unseen.
      if (slot->GetNode().IsActive()) FrameAt(k++).SetActiveSelectFrame(slot->GetNode(), true);
    }
  }
}

PopupOrganizeGuildSkill::SelectFrame& PopupOrganizeGuildSkill::FrameAt(size_t index) {
  // Frames are cloned on demand and kept for later. Growing the list may move its elements, so the
  // returned reference is good only until the next call.
  while (_selectFrames.size() <= index) {
    Node& copy = _selectFrame->Clone(*_selectFrame->Parent());
    // The template's first child, if it has one, serves as the arrow.
    _selectFrames.push_back({&copy, copy.ChildCount() > 0 ? Ref<Node>(&copy.Child(0)) : nullptr});
  }
  return _selectFrames[index];
}

void PopupOrganizeGuildSkill::HideFrames() {
  for (SelectFrame& frame : _selectFrames) frame.SetDisableSelectFrame();
}

void PopupOrganizeGuildSkill::DropDestroyedFrames() {
  // A frame is a child of the slot it marks and is destroyed with that slot's row; keeping it
  // would hand a dead node to the next selection.
  std::erase_if(_selectFrames, [](const SelectFrame& frame) { return !frame.obj || frame.obj->IsDoomed(); });
}

void PopupOrganizeGuildSkill::SelectFrame::SetActiveSelectFrame(Node& parent, bool showArrow) {
  // Hanging the frame in the slot makes it scroll along, and as last sibling it comes after the
  // slot's other children.
  obj->SetParent(parent);
  obj->SetAsLastSibling();
  obj->SetLocalPosition({});
  obj->SetActive(true);
  if (arrow) arrow->SetActive(showArrow);
}

void PopupOrganizeGuildSkill::SelectFrame::SetDisableSelectFrame() {
  if (obj) obj->SetActive(false);
  if (arrow) arrow->SetActive(false);
}

void PopupOrganizeGuildSkill::TurnPage(int step) {
  const int pages = _skillScroll->GetPageMax();
  // The step below divides by the number of pages.
  if (pages == 0) return;
  // Wraps at both ends. The remainder of a negative number is negative in C++, so the count is
  // added: from page 0 of 3, a step of -1 gives (-1 + 3) % 3 = 2.
  ShowPage(((_skillScroll->GetPageNow() + step) % pages + pages) % pages);
}

void PopupOrganizeGuildSkill::ShowPage(int page) { _skillScroll->SetPageIndex(page, true); }

// The buttons.

void PopupOrganizeGuildSkill::SortParty() {
  // Passive skills are sent as they stand; only active ones go through the popup that sets their
  // order.
  if (_skillUseful == ESkillUseful::PASSIVE) {
    SendParty();
    return;
  }
  if (_skillUseful != ESkillUseful::GVG) return;
  if (!_popupOrganizeGuildFormation) _popupOrganizeGuildFormation = PopupOrganizeGuildFormation::Create();
  std::vector<Entry> chosen;
  // The popup gets copies, so the choice here stays as it is if the player cancels.
  for (const EntryPtr& entry : _skillJsons) chosen.push_back(*entry);
  _popupOrganizeGuildFormation->Init(chosen, {this, [this](const std::vector<Entry>& ordered) {
                                                std::vector<EntryPtr> reordered;
                                                for (const Entry& entry : ordered) {
                                                  // Turns the returned copies back into the shared
                                                  // candidates, since TakeOut and UpdateMember find
                                                  // entries by pointer.
                                                  if (EntryPtr c = FindCandidate(entry.characterID, entry.skillID)) {
                                                    reordered.push_back(c);
                                                  }
                                                }
                                                _skillJsons = std::move(reordered);
                                                SendParty();
                                              }});
  _popupOrganizeGuildFormation->CallOpenPopup();
}

void PopupOrganizeGuildSkill::SendParty() {
  std::vector<int> skillIds, characterIds;
  std::vector<Entry> chosen;
  for (const EntryPtr& entry : _skillJsons) {
    // The two lists run in parallel: a skill and the character who brings it share an index.
    skillIds.push_back(entry->skillID);
    characterIds.push_back(entry->characterID);
    chosen.push_back(*entry);
  }
  APIManager& api = APIManager::Inst();
  const int unitId = _partyDB->unit_id, partyId = _partyDB->party_id;
  APIRequest& request = _skillUseful == ESkillUseful::PASSIVE
                            ? api.SendGuildBattlePartySetPassiveSkillApi(unitId, partyId, skillIds, characterIds)
                            : api.SendGuildBattlePartySetActiveSkillApi(unitId, partyId, skillIds, characterIds);
  // The client has replaced the party's skills in the store by the time this runs.
  request.Then(this, [this, chosen] { _nextCB(chosen); });
}

void PopupOrganizeGuildSkill::Disband() {
  _skillJsons.clear();
  // A pending or marked skill would otherwise come back with the next tap.
  ClearSelection();
  HideFrames();
  UpdateSkill();
  for (const EntryPtr& candidate : _memberDB) UpdateMember(candidate, false);
  // With the choice cleared this sends two empty lists, and the reply leads on through `_nextCB`
  // as it does for OK.
  SendParty();
}

void PopupOrganizeGuildSkill::Auto() {
  using SelectType = PopupOrganizeGuildSelectAuto::SelectType;
  if (_skillUseful != ESkillUseful::GVG && _skillUseful != ESkillUseful::PASSIVE) return;
  const bool isGvg = _skillUseful == ESkillUseful::GVG;
  const Ref<PopupOrganizeGuildSelectAuto> popup = PopupOrganizeGuildSelectAuto::Create();
  popup->Init(isGvg ? SelectType::ActiveSkill : SelectType::PassiveSkill,
              {this, [this, popup, isGvg](int type) {
                 APIManager& api = APIManager::Inst();
                 const int unitId = _partyDB->unit_id, partyId = _partyDB->party_id;
                 APIRequest& request = isGvg ? api.SendGuildBattlePartySetActiveSkillAutoApi(unitId, partyId, type)
                                             : api.SendGuildBattlePartySetPassiveSkillAutoApi(unitId, partyId, type);
                 // The proposal is only shown: the party keeps its skills until OK sends the list again.
                 request.Then(this, [this, popup](const Json& reply) {
                   OnAutoChoice(reply);
                   // The popup is closed only when the reply has been taken over.
                   if (popup) popup->CloseAndDestroy();
                 });
               }});
  popup->CallOpenPopup();
}

void PopupOrganizeGuildSkill::OnAutoChoice(const Json& reply) {
  const bool isGvg = _skillUseful == ESkillUseful::GVG;
  const JsonList skillIds = SafeLoad<JsonList>(reply, isGvg ? "active_skill_ids" : "passive_skill_ids");
  const JsonList characterIds =
      SafeLoad<JsonList>(reply, isGvg ? "active_skill_character_ids" : "passive_skill_character_ids");
  // The proposal replaces the choice as a whole, and an open selection is dropped because it would
  // point at entries no longer chosen.
  _skillJsons.clear();
  ClearSelection();
  HideFrames();
  // Whatever was chosen before loses its mark, so that only the proposal shows as chosen.
  for (const EntryPtr& candidate : _memberDB) UpdateMember(candidate, false);
  // The lists pair up by index, so reading stops at the end of the shorter one.
  for (size_t i = 0; i < characterIds->size() && i < skillIds->size(); ++i) {
    const auto characterID = static_cast<int>(GetOf<std::int64_t>((*characterIds)[i]));
    const auto skillID = static_cast<int>(GetOf<std::int64_t>((*skillIds)[i]));
    // A proposed pair that is not among the candidates is passed over, as it has no entry to show
    // or send.
    if (const EntryPtr candidate = FindCandidate(characterID, skillID)) {
      _skillJsons.push_back(candidate);
      UpdateMember(candidate, true);
    }
  }
  // Comes last, since the rows, the count and the OK button are all drawn from the finished list.
  UpdateSkill();
}

}  // namespace VL
