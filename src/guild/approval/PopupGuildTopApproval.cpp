/*
 * Shows a guild's received join requests and sent invitations as two tabs of one paged list. Init
 * copies and sorts both lists once; after that the tab, arrow and card handlers change the chosen
 * tab, the page number or a sorted list and then call SetItem, which works out the page count,
 * fills the cards of the current tab and sets the arrows. Cards are pooled per tab and share one
 * layout node with the two date lines, so the order on screen comes from the order of the
 * SetAsLastSibling calls.
 */
#include "guild/approval/PopupGuildTopApproval.h"

#include <algorithm>

#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/input/ScrollView.h"
#include "engine/text/Text.h"
#include "guild/approval/PartsGuildTopInvitation.h"
#include "guild/invite/PartsGuildTopDoInvite.h"
#include "player/UserDataManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PopupGuildTopApproval> REGISTRATION("PopupGuildTopApproval");

constexpr double DAYS_BEFORE_OLD = 7;
constexpr Color TAB_OFF = Color::Bytes(150, 150, 150);

// Takes the list by value, so the sort works on a copy and the caller's reply keeps its order. The
// sort is stable: entries with the same created_at stay in the order the reply gave them.
template <class Entry>
std::vector<Entry> NewestFirst(std::vector<Entry> entries) {
  std::ranges::stable_sort(entries, std::greater<>(), &Entry::created_at);
  return entries;
}

// Pages count from 1. Both ends are clamped to the list, so with 21 entries page 3 covers indexes
// 20 to 21 and yields one entry, and a page past the end yields an empty vector instead of reading
// out of range.
template <class Entry>
std::vector<Entry> PageOf(const std::vector<Entry>& entries, int page) {
  const size_t first = std::min(entries.size(), static_cast<size_t>((page - 1) * PopupGuildTopApproval::ItemNum));
  const size_t last = std::min(entries.size(), static_cast<size_t>(page * PopupGuildTopApproval::ItemNum));
  return {entries.begin() + first, entries.begin() + last};
}

}  // namespace

void PopupGuildTopApproval::Bind(Binder& children) {
  children(_approvalTab, "approvalTab")(_doInviteTab, "doInviteTab")(_nextButton, "nextButton");
  children(_prevButton, "prevButton")(_scrollView, "scroll")(_verticalLayoutContent, "scroll/content");
  children(_noDataText, "noDataText")(_approvalDateLine, "approvalDateLine")(_doInviteDateLine, "doInviteDateLine");
  children.Get<EffectButton>("backButton").SetOnClick(this, [this] { CloseAndDestroy(); });
}

void PopupGuildTopApproval::Init(const API::EventGuildRecruit& guildRecruitData, Action<>, bool isApprovalView) {
  PopupBaseFullScreen::Init();
  _maxPage = _currentPage = 1;
  _nextButton->SetInteractable(false);
  _prevButton->SetInteractable(false);
  // The whole reply is kept because UpdateInviteView hands it to SetCancelButton on the invitation
  // cards. Paging works on the two sorted copies below.
  _guildRecruitData = guildRecruitData;
  _noJoining = guildRecruitData.join_requests.empty();
  _noDataText->SetText(_noJoinText);
  _joinSortData = NewestFirst(guildRecruitData.join_requests);
  _inviteSortData = NewestFirst(guildRecruitData.invite_requests);
  _noInviting = _inviteSortData.empty();
  _approvalDateLine->SetAsLastSibling();
  _doInviteDateLine->SetAsLastSibling();
  // This draws the first page, so the sorted lists and the two empty flags must be set before it.
  SelectTab(isApprovalView);
  _approvalTab->SetOnClick(this, [this] { SelectTab(true); });
  _doInviteTab->SetOnClick(this, [this] { SelectTab(false); });
  _prevButton->SetOnClick(this, [this] {
    _currentPage = std::max(1, _currentPage - 1);
    SetItem();
  });
  _nextButton->SetOnClick(this, [this] {
    _currentPage = std::min(_currentPage + 1, _maxPage);
    SetItem();
  });
}

// Switches the tab and starts it again at page 1. The page number has to be reset before SetItem,
// which cuts the page from it.
void PopupGuildTopApproval::SelectTab(bool isApproval) {
  _isApproval = isApproval;
  const auto look = [](const Ref<EffectButton>& tab, bool on) {
    tab->MainTex()->LoadSprite(on ? "Textures/ui/guild/tab_green_1" : "Textures/ui/guild/tab_green_2");
    tab->InitTextColor(on ? Color::WHITE : TAB_OFF);
    // The dark edge that sets a white label off the green would smear a grey one on the pale tab.
    tab->ButtonText()->SetOutlineEnabled(on);
  };
  look(_approvalTab, isApproval);
  look(_doInviteTab, !isApproval);
  // The two pools share one parent and each update method hides just its own cards, so the other
  // tab's cards must be switched off here. Cards switched on in excess are hidden again when
  // SetItem fills the page.
  for (const Ref<PartsGuildTopInvitation>& card : _approvalParts) card->SetActive(isApproval);
  for (const Ref<PartsGuildTopDoInvite>& card : _doInviteParts) card->SetActive(!isApproval);
  _approvalDateLine->SetActive(isApproval);
  _doInviteDateLine->SetActive(!isApproval);
  _currentPage = 1;
  SetItem();
  SetNoUserText(isApproval ? _noJoining : _noInviting, isApproval ? _noJoinText : _noInviteText);
}

// The text is replaced only when it is to be shown; hiding the label leaves the old wording in
// place.
void PopupGuildTopApproval::SetNoUserText(bool flag, std::string_view text) {
  _noDataText->SetActive(flag);
  if (flag) _noDataText->SetText(text);
}

// Reads _maxPage, so SetItem calls it after recomputing that value. With a single page both arrows
// are off.
void PopupGuildTopApproval::SetPageButtons() {
  _nextButton->SetInteractable(_currentPage < _maxPage);
  _prevButton->SetInteractable(_currentPage > 1);
}

// Redraws the current tab from its sorted list. Callers change the page number or the list first
// and then call this.
void PopupGuildTopApproval::SetItem() {
  const size_t count = _isApproval ? _joinSortData.size() : _inviteSortData.size();
  // Rounds up to whole pages: 10 entries give 19 / 10 = 1, 11 give 20 / 10 = 2. An empty list
  // would give 0, so the result is raised to 1 to keep the page number valid.
  _maxPage = std::max(1, static_cast<int>((count + ItemNum - 1) / ItemNum));
  if (_isApproval) {
    UpdateJoinView(PageOf(_joinSortData, _currentPage));
  } else {
    UpdateInviteView(PageOf(_inviteSortData, _currentPage));
  }
  SetPageButtons();
}

// An entry counts as old only when more than seven full days have passed: one made on the 3rd at
// 12:00 is not yet old on the 10th at 12:00, but is a moment later. `placed` lets the line move
// once per page, since the entries after the first old one are old too.
void PopupGuildTopApproval::PlaceDateLine(Node& line, const DateTime& createdAt, bool& placed) const {
  if (placed || createdAt.AddDays(DAYS_BEFORE_OLD) >= UserDataManager::Inst().GetSystemTime()) return;
  line.SetAsLastSibling();
  placed = true;
}

void PopupGuildTopApproval::UpdateJoinView(const std::vector<API::EventGuildRecruit::JoinRequest>& page) {
  // Hides the whole pool first, so that after a page of ten a page of three leaves the other seven
  // cards off.
  for (const Ref<PartsGuildTopInvitation>& card : _approvalParts) card->SetActive(false);
  bool placed = false;
  for (size_t i = 0; i < page.size(); ++i) {
    if (i == _approvalParts.size()) {
      _approvalParts.push_back(
          Instantiate<PartsGuildTopInvitation>("PartsGuildTopInvitation", *_verticalLayoutContent));
    }
    // Taken after the push_back above, which may move the vector's storage and would leave an
    // earlier reference dangling.
    const Ref<PartsGuildTopInvitation>& card = _approvalParts[i];
    card->SetActive(true);
    card->GetNode().SetName("request" + std::to_string(i + 1));
    // The line goes last before the card does, which puts it directly above this card. Swapping
    // the two calls would put it below the first old entry.
    PlaceDateLine(*_approvalDateLine, page[i].created_at, placed);
    card->GetNode().SetAsLastSibling();
    // Copied out because `page` is a temporary that is gone by the time the player answers the
    // request.
    const int userID = page[i].user_id;
    // An answered request is dropped from the sorted list by user id, and SetItem then redraws, so
    // the entries behind it move up by one and the page count follows.
    card->Init(page[i], {this, [this, userID] {
                           std::erase_if(_joinSortData,
                                         [userID](const auto& entry) { return entry.user_id == userID; });
                           SetItem();
                           _noJoining = _joinSortData.empty();
                         }});
  }
  // With no old entry on this page the line has not moved, while the cards were sent behind it, so
  // it is sent to the end here.
  if (!placed) _approvalDateLine->SetAsLastSibling();
}

// Works like UpdateJoinView, with its own pool, date line and sorted list, and brings the list
// back to the top on each redraw.
void PopupGuildTopApproval::UpdateInviteView(const std::vector<API::EventGuildRecruit::InviteRequests>& page) {
  _scrollView->ScrollToTop();
  for (const Ref<PartsGuildTopDoInvite>& card : _doInviteParts) card->SetActive(false);
  bool placed = false;
  for (size_t i = 0; i < page.size(); ++i) {
    if (i == _doInviteParts.size()) {
      _doInviteParts.push_back(Instantiate<PartsGuildTopDoInvite>("PartsGuildTopDoInvite", *_verticalLayoutContent));
    }
    const Ref<PartsGuildTopDoInvite>& card = _doInviteParts[i];
    card->SetActive(true);
    card->GetNode().SetName("invite" + std::to_string(i + 1));
    PlaceDateLine(*_doInviteDateLine, page[i].created_at, placed);
    card->GetNode().SetAsLastSibling();
    const int userID = page[i].user_id;
    card->Init(page[i]);
    // Once the invitation is withdrawn its entry is erased by user id and the page redrawn. The id
    // is captured by value, as `page` does not outlive this call.
    card->SetCancelButton(page[i], _guildRecruitData, {this, [this, userID] {
                                                         std::erase_if(_inviteSortData, [userID](const auto& entry) {
                                                           return entry.user_id == userID;
                                                         });
                                                         SetItem();
                                                         _noInviting = _inviteSortData.empty();
                                                       }});
  }
  if (!placed) _doInviteDateLine->SetAsLastSibling();
}

}  // namespace VL
