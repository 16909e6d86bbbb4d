/*
 * Fetches the scout board page by page and shows each page as a list of cards that are reused from
 * one page to the next. The search popup holds the conditions and the server page number, while
 * `_pages` holds the replies and tells which entries are on screen. A reply goes through
 * UpdateView, which stores it, then sets the arrows and draws the entries from what was stored.
 * Init has to run before the other methods, because it creates the search popup whose `_page` they
 * read.
 */
#include "guild/invite/PopupGuildTopInvitation.h"

#include "app/screen/BPresenter.h"
#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/input/ScrollView.h"
#include "engine/text/Text.h"
#include "guild/GuildOpeners.h"
#include "guild/invite/PartsGuildTopDoInvite.h"
#include "guild/invite/PopupGuildTopUserSearch.h"
#include "net/APIManager.h"
#include "ui/EffectButton.h"
#include "ui/PopupHelpWindow.h"

namespace VL {
namespace {

const RegisterComponent<PopupGuildTopInvitation> REGISTRATION("PopupGuildTopInvitation");

/// The settings window's member invitation: the first page of the board, unfiltered, then the popup.
const GuildOpeners::Register INVITATION(GuildOpener::MemberInvitation, [](const GuildOpeners::Request&) {
  APIManager::Inst()
      .SendGuildRecruitSearchApi({})
      .Then(Unowned([](const Json& reply) {
        // The popup is created only when a reply with data has arrived, so the code branch below
        // logs without leaving an empty window behind.
        const Ref<PopupGuildTopInvitation> popup = PopupGuildTopInvitation::Create();
        popup->Init(API::EventSearchUser(reply));
        popup->CallOpenPopup();
      }))
      .OnCode(Unowned([] { LogError("PopupGuildTopInvitation", "メンバー情報がありません"); }));
});

}  // namespace

void PopupGuildTopInvitation::Bind(Binder& children) {
  children(_helpButton, "helpButton")(_nextButton, "nextButton")(_prevButton, "prevButton");
  children(_backButton, "backButton")(_searchButton, "searchButton");
  children(_scroll, "scroll")(_verticalLayoutContent, "scroll/content")(_noDataText, "noDataText");
}

void PopupGuildTopInvitation::OnDestroy() {
  // The search popup is created separately and kept between searches, so it is destroyed along
  // with its owner here. It is null if Init never ran.
  if (searchPopup) searchPopup->GetNode().Destroy();
  PopupBaseFullScreen::OnDestroy();
}

void PopupGuildTopInvitation::Init(const API::EventSearchUser& searchUser) {
  // Created once and kept: a later Init reuses the popup together with the callback registered
  // here, which swaps the search popup for this one after a search.
  if (!searchPopup) {
    searchPopup = PopupGuildTopUserSearch::Create();
    searchPopup->Init({this, [this](const API::EventSearchUser& reply) {
                         searchPopup->CallClosePopup();
                         ShowFirstPage(reply);
                         CallOpenPopup();
                       }});
  }
  // What the settings window hands over is the first page of the board without conditions, even to a popup shown
  // again that had paged far into an earlier search.
  searchPopup->RestartUnconditioned();
  ShowFirstPage(searchUser);
}

void PopupGuildTopInvitation::ShowFirstPage(const API::EventSearchUser& searchUser) {
  PopupBaseFullScreen::Init(WINDOW_TYPE::Normal);
  _helpButton->SetOnClick(
      this, [] { PopupHelpWindow::Open(PopupHelpWindow::TUTORIAL_PAGE::USER_SEARCH, "メンバー勧誘について", true); });
  // Pages of the previous search are dropped before UpdateView stores the new first page, so that
  // paging does not mix results of different conditions.
  _pages.Clear();
  _backButton->SetOnClick(this, [this] { CloseAndDestroy(); });
  _searchButton->SetOnClick(this, [this] { searchPopup->CallOpenPopup(); });
  _nextButton->SetOnClick(this, &PopupGuildTopInvitation::Next);
  _prevButton->SetOnClick(this, &PopupGuildTopInvitation::Previous);
  UpdateView(searchUser, false);
}

void PopupGuildTopInvitation::SetPageButtons() {
  _nextButton->SetInteractable(_pages.CanNext());
  _prevButton->SetInteractable(_pages.CanPrev());
}

void PopupGuildTopInvitation::ShowLocalPage() {
  // The limitation and its message are taken from the reply that `_pages` names as current, along
  // with the entries, so buttons and cards agree.
  const API::EventSearchUser& shown = _pages.Current();
  UpdateItem(shown.moveLimitation, shown.regulationMessage, _pages.Entries());
}

void PopupGuildTopInvitation::UpdateView(const API::EventSearchUser& searchUser, bool isEndStart) {
  // Has to come first: the arrows and the cards are both drawn from the state that this call sets.
  _pages.Show(searchPopup->_page, searchUser, isEndStart);
  SetPageButtons();
  ShowLocalPage();
}

void PopupGuildTopInvitation::Next() {
  const Pages::Turn turn = _pages.Next(searchPopup->_page);
  // Done before the turn is acted on, so the arrows already follow the new state while a fetch is
  // still waiting for its reply.
  SetPageButtons();
  if (turn == Pages::Turn::SHOWN) {
    ShowLocalPage();
  } else if (turn == Pages::Turn::FETCH) {
    // The number moves before the call because CallApi puts `_page` into the request: on server
    // page 1 it becomes 2, and page 2 is what gets asked for. UpdateView later files the reply
    // under the same number.
    ++searchPopup->_page;
    searchPopup->CallApi({this, [this](const API::EventSearchUser& reply) { UpdateView(reply, false); }},
                         {this, [this] {
                            // After a failure the cards on screen stay as they are; `_pages` is
                            // told and only the arrows are set again.
                            _pages.FetchFailed(searchPopup->_page);
                            SetPageButtons();
                          }});
  }
}

void PopupGuildTopInvitation::Previous() {
  _pages.Previous(searchPopup->_page);
  SetPageButtons();
  ShowLocalPage();
}

void PopupGuildTopInvitation::UpdateItem(int moveLimitation, std::string_view regulationMessage,
                                         const std::vector<API::EventSearchUser::Users>& users) {
  _noDataText->SetActive(users.empty());
  // A new page is read from its top.
  _scroll->ScrollToTop();
  // Surplus cards are hidden, not destroyed. With 10 cards built and 7 users, cards 7 to 9 are
  // hidden and 0 to 6 are filled anew.
  for (size_t index = users.size(); index < _searchUserParts.size(); ++index) _searchUserParts[index]->SetActive(false);
  for (size_t index = 0; index < users.size(); ++index) {
    if (index == _searchUserParts.size()) {
      _searchUserParts.push_back(Instantiate<PartsGuildTopDoInvite>("PartsGuildTopDoInvite", *_verticalLayoutContent));
    }
    const API::EventSearchUser::Users& user = users[index];
    const Ref<PartsGuildTopDoInvite>& card = _searchUserParts[index];
    // A reused card still bears the name of its former user, so it is renamed on each fill.
    card->GetNode().SetName("user" + std::to_string(user.user_id));
    card->Init(user);
    card->SetActive(true);
    if (user.is_requesting_join) {
      card->SetAgreeInviteRequestButton(user.name, user.user_id, moveLimitation, regulationMessage);
    } else {
      card->SetInvitationButton(user.user_id, moveLimitation, regulationMessage);
    }
  }
}

}  // namespace VL
