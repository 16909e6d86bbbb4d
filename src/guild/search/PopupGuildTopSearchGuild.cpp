/*
 * Runs the guild search screen, with one tab for recruiting guilds and one for the player's scout
 * sheet. A search reply goes into `_pages` together with the search popup's page number, and the
 * entries that `_pages` then yields are drawn on pooled cards. The next button shows entries
 * already held or fetches another server page, as `_pages` decides. The search popup must exist
 * before UpdateView, which reads its page number, so Init creates it first and keeps it until this
 * popup is destroyed.
 */
#include "guild/search/PopupGuildTopSearchGuild.h"

#include "app/screen/BPresenter.h"
#include "app/screen/CanvasHelper.h"
#include "app/screen/MVPManager.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/input/ScrollView.h"
#include "engine/text/Text.h"
#include "guild/search/PartsGuildTopGuildData.h"
#include "guild/search/PopupGuildTopGuildSearch.h"
#include "net/APIManager.h"
#include "ui/EffectButton.h"
#include "ui/PopupHelpWindow.h"

namespace VL {
namespace {

const RegisterComponent<PopupGuildTopSearchGuild> REGISTRATION("PopupGuildTopSearchGuild");

constexpr Color TAB_OFF = Color::Bytes(150, 150, 150);

}  // namespace

// Repeats the lookup until no popup of this name is left, which relies on DestroyNow taking each
// one off the canvas at once.
void PopupGuildTopSearchGuild::DeleteObj() {
  const Node& canvas = MVPManager::Inst().SubCanvas();
  while (Node* popup = CanvasHelper::FindOn(canvas, "PopupGuildTopSearchGuild")) popup->DestroyNow();
}

void PopupGuildTopSearchGuild::Bind(Binder& children) {
  children(_helpButton, "helpButton")(_searchGuildTab, "searchGuildTab")(_entryTab, "entryTab");
  children(_nextButton, "nextButton")(_prevButton, "prevButton")(_backButton, "backButton");
  children(_searchButton, "searchButton");
  children(_serachGuildBase.obj, "searchGuildBase")(_serachGuildBase.scroll, "searchGuildBase/scroll");
  children(_serachGuildBase._serachGuildContent, "searchGuildBase/content");
  children(_serachGuildBase._noDataText, "searchGuildBase/noDataText");
  _entryInfoBase.Bind(children);
}

void PopupGuildTopSearchGuild::OnDestroy() {
  // The search popup outlives its own closing, because it holds the conditions for further pages,
  // so it has to go with its owner here. It is still unset if Init never ran.
  if (_searchPopup) _searchPopup->GetNode().Destroy();
  PopupBaseFullScreen::OnDestroy();
}

void PopupGuildTopSearchGuild::Init(BPresenter* presenter, const API::EventSearchGuild& searchGuilds,
                                    const API::EventScoutSheet& scoutSheetData, FirstViewType fistViewType) {
  PopupBaseFullScreen::Init(WINDOW_TYPE::Normal);
  _presenter = presenter;
  // A copy, so that edits made on the entry tab leave the caller's sheet alone. It is shared from
  // here on, which keeps those edits when the tab is opened again.
  _scoutSheet = std::make_shared<API::EventScoutSheet>(scoutSheetData);
  _helpButton->SetOnClick(this, [] {
    PopupHelpWindow::Open(PopupHelpWindow::TUTORIAL_PAGE::GUILD_SEARCH, "募集中ギルド/勧誘登録について", true);
  });
  _pages.Clear();
  _searchGuildTab->SetOnClick(this, &PopupGuildTopSearchGuild::SelectSearchTab);
  _entryTab->SetOnClick(this, [this] { OpenEntryTab(false); });
  // The entry tab appears only when its own reply arrives. The search list is filled below in
  // either case, so it is ready when the player turns to it.
  if (fistViewType != FirstViewType::SEARCH_GUILD) {
    OpenEntryTab(fistViewType == FirstViewType::INVITE_LIST);
  } else {
    // Also brings back the paging buttons, which a popup shown again may have hidden on its entry tab.
    SelectSearchTab();
  }
  if (!_searchPopup) {
    _searchPopup = PopupGuildTopGuildSearch::Create();
    // A search confirmed in the popup begins a new set of results, so the pages held are dropped
    // first. Further pages of the same search arrive through the action given in Next, which keeps
    // them.
    _searchPopup->Init({this, [this](const API::EventSearchGuild& reply) {
                          _pages.Clear();
                          UpdateView(_presenter.Get(), reply, false);
                        }});
  }
  // A popup shown again, after its guild was left for another's page, may have paged far into an earlier search.
  _searchPopup->RestartUnconditioned();
  // Comes after the restart, because UpdateView passes the search popup's `_page` on along with
  // these guilds.
  UpdateView(presenter, searchGuilds, false);
  _searchButton->SetActive(true);
  _backButton->SetOnClick(this, [this] { CloseAndDestroy(); });
  _nextButton->SetOnClick(this, &PopupGuildTopSearchGuild::Next);
  _prevButton->SetOnClick(this, &PopupGuildTopSearchGuild::Previous);
  _searchButton->SetOnClick(this, [this] { _searchPopup->CallOpenPopup(); });
}

void PopupGuildTopSearchGuild::MarkTabs(bool isSearchTab) {
  const auto look = [](const Ref<EffectButton>& tab, bool on) {
    tab->MainTex()->LoadSprite(on ? "Textures/ui/guild/tab_green_1" : "Textures/ui/guild/tab_green_2");
    tab->InitTextColor(on ? Color::WHITE : TAB_OFF);
    // The dark edge that sets a white label off the green would smear a grey one on the pale tab.
    tab->ButtonText()->SetOutlineEnabled(on);
  };
  look(_searchGuildTab, isSearchTab);
  look(_entryTab, !isSearchTab);
}

// Only switches nodes and sends nothing, so the list and its page are as the player left them.
void PopupGuildTopSearchGuild::SelectSearchTab() {
  MarkTabs(true);
  _entryInfoBase.obj->SetActive(false);
  _serachGuildBase.obj->SetActive(true);
  for (const Ref<EffectButton>& button : {_nextButton, _prevButton, _searchButton}) button->SetActive(true);
}

void PopupGuildTopSearchGuild::OpenEntryTab(bool isOpenInvite) {
  // Asks the server at each opening, so the recruiting state and the invitations are current. The
  // tabs change only in the reply; until it comes, or if it never does, the present view stays.
  APIManager::Inst().SendUserRecruitApi().Then(this, [this, isOpenInvite](const Json& reply) {
    _entryInfoBase.Init(*this, _presenter.Get(), API::EventUserRecruit(reply), _scoutSheet, isOpenInvite);
    MarkTabs(false);
    _entryInfoBase.obj->SetActive(true);
    _serachGuildBase.obj->SetActive(false);
    for (const Ref<EffectButton>& button : {_nextButton, _prevButton, _searchButton}) button->SetActive(false);
  });
}

void PopupGuildTopSearchGuild::SetPageButtons() {
  _nextButton->SetInteractable(_pages.CanNext());
  _prevButton->SetInteractable(_pages.CanPrev());
}

void PopupGuildTopSearchGuild::UpdateView(BPresenter* presenter, const API::EventSearchGuild& searchGuilds,
                                          bool isEndStart) {
  // Has to come first, since both the buttons and the cards are set from what `_pages` holds after
  // it.
  _pages.Show(_searchPopup->_page, searchGuilds, isEndStart);
  SetPageButtons();
  UpdateSearchGuildBase(presenter, _pages.Entries());
}

void PopupGuildTopSearchGuild::UpdateSearchGuildBase(
    BPresenter* presenter, const std::vector<API::EventSearchGuild::Guilds>& currentPageData) {
  _serachGuildBase.Init(presenter, currentPageData);
}

void PopupGuildTopSearchGuild::Next() {
  const Pages::Turn turn = _pages.Next(_searchPopup->_page);
  // Also needed when a fetch begins, as the turn has already changed what `_pages` allows. The old
  // cards stay on view until the reply reaches UpdateView.
  SetPageButtons();
  if (turn == Pages::Turn::SHOWN) {
    UpdateSearchGuildBase(_presenter.Get(), _pages.Entries());
  } else if (turn == Pages::Turn::FETCH) {
    _searchPopup->CallNextPage(
        {this, [this](const API::EventSearchGuild& reply) { UpdateView(_presenter.Get(), reply, false); }},
        {this, [this] {
           // CallNextPage has raised `_page` by the time a search fails, so the page number is
           // handed over here and the buttons are worked out again.
           _pages.FetchFailed(_searchPopup->_page);
           SetPageButtons();
         }});
  }
}

// Sends no request: it goes back among entries already held, so the cards can be redrawn at once.
void PopupGuildTopSearchGuild::Previous() {
  _pages.Previous(_searchPopup->_page);
  SetPageButtons();
  UpdateSearchGuildBase(_presenter.Get(), _pages.Entries());
}

void PopupGuildTopSearchGuild::SearchGuild::Init(BPresenter* presenter,
                                                 const std::vector<API::EventSearchGuild::Guilds>& searchGuilds) {
  // Hiding the whole pool first keeps a short page clean: three guilds after ten leave seven cards
  // hidden.
  for (const Ref<PartsGuildTopGuildData>& card : _searchGuildObj) {
    if (card) card->SetActive(false);
  }
  _noDataText->SetActive(searchGuilds.empty());
  // A new page is read from its top.
  scroll->ScrollToTop();
  for (size_t index = 0; index < searchGuilds.size(); ++index) {
    // A card that has taken itself out after a request leaves a gap in the pool, which a new card fills.
    if (index == _searchGuildObj.size()) _searchGuildObj.emplace_back();
    // Taken after the pool has grown, since adding a slot may move the elements and leave an
    // earlier reference dangling.
    Ref<PartsGuildTopGuildData>& card = _searchGuildObj[index];
    if (!card) card = Instantiate<PartsGuildTopGuildData>("PartsGuildTopGuildData", *_serachGuildContent);
    card->GetNode().SetName("guild" + std::to_string(searchGuilds[index].guild_id));
    // The pool index is also the place in the list, so a card newly made for a gap in the middle
    // appears there and not at the end.
    card->GetNode().SetSiblingIndex(static_cast<int>(index));
    card->SetActive(true);
    card->Init_JoinRequest(presenter, searchGuilds[index]);
  }
}

}  // namespace VL
