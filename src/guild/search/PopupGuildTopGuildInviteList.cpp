/*
 * Lists the player's own join requests and the invitations from guilds on two tabs over one shared
 * reply. Init sorts both lists in place and fills both panels; after that the tab on view decides
 * which panel, list and page number the page buttons act on. Each panel keeps its own page, so
 * coming back to a tab finds the page that was left there. Cards are pooled per panel and refilled
 * by CreateView. A card that withdraws a request erases it from the shared list and reports back,
 * so that the page buttons are worked out again.
 */
#include "guild/search/PopupGuildTopGuildInviteList.h"

#include <algorithm>

#include "app/screen/BPresenter.h"
#include "app/screen/CanvasHelper.h"
#include "app/screen/MVPManager.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/input/ScrollView.h"
#include "engine/text/Text.h"
#include "guild/search/PartsGuildTopGuildData.h"
#include "player/UserDataManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PopupGuildTopGuildInviteList> REGISTRATION("PopupGuildTopGuildInviteList");

constexpr Color TAB_OFF = Color::Bytes(150, 150, 150);

using Request = API::EventUserRecruit::Request;

// Reorders the shared reply itself rather than a copy. Entries with equal times keep the order in
// which they came.
void NewestFirst(std::vector<Request>& entries) {
  std::ranges::stable_sort(entries, std::greater<>(), &Request::created_at);
}

// The comparison is strict: an entry exactly `days` old by the user data's system time does not
// count as older yet.
bool IsOlderThan(const Request& entry, double days) {
  return entry.created_at.AddDays(days) < UserDataManager::Inst().GetSystemTime();
}

}  // namespace

// Looks the name up again after each removal, as several of these popups may be open. The loop
// ends only if DestroyNow takes the node off the canvas before the next lookup.
void PopupGuildTopGuildInviteList::DeleteObj() {
  const Node& canvas = MVPManager::Inst().SubCanvas();
  while (Node* popup = CanvasHelper::FindOn(canvas, "PopupGuildTopGuildInviteList")) popup->DestroyNow();
}

// Both panels use the same child names, so `id` picks the panel's own node and prefixes the paths
// beneath it.
void PopupGuildTopGuildInviteList::ScrollViewData::Bind(Binder& children, const std::string& id) {
  children(obj, id)(scroll, id + "/scroll")(verticalLayoutContent, id + "/content");
  children(yesterdayLine, id + "/yesterdayLine");
  children(threeDaysLine, id + "/threeDaysLine")(fiveDaysLine, id + "/fiveDaysLine");
  children(noDataText, id + "/noDataText");
}

void PopupGuildTopGuildInviteList::Bind(Binder& children) {
  children(_requestTab, "requestTab")(_inviteTab, "inviteTab")(_nextButton, "nextButton");
  children(_prevButton, "prevButton")(_backButton, "backButton");
  _requestViewData.Bind(children, "requestView");
  _inviteViewData.Bind(children, "inviteView");
}

void PopupGuildTopGuildInviteList::Init(BPresenter* presenter,
                                        const std::shared_ptr<API::EventUserRecruit>& recruitData) {
  PopupBaseFullScreen::Init(WINDOW_TYPE::Normal);
  _presenter = presenter;
  _recruitData = recruitData;
  // Sorted before the panels are filled, because CreateView places its age lines on the assumption
  // that entries only get older down the list.
  NewestFirst(_recruitData->join_requests);
  NewestFirst(_recruitData->invite_requests);
  // Fewer requests may leave no further page.
  _requestViewData.onRemoved = {this, [this] { SetPageButtons(); }};
  _requestViewData.CreateView(presenter, true, true, _recruitData->join_requests);
  _inviteViewData.CreateView(presenter, false, false, _recruitData->invite_requests);
  _nextButton->SetOnClick(this, [this] { Turn(1); });
  _prevButton->SetOnClick(this, [this] { Turn(-1); });
  _requestTab->SetOnClick(this, [this] { ShowTab(true); });
  _inviteTab->SetOnClick(this, [this] { ShowTab(false); });
  _backButton->SetOnClick(this, [this] { CloseAndDestroy(); });
  ShowTab(false);
}

void PopupGuildTopGuildInviteList::ShowTab(bool isRequestTab) {
  // Stored first, since SetPageButtons at the end reads it to choose the panel and the list.
  _isRequestTab = isRequestTab;
  _requestViewData.obj->SetActive(isRequestTab);
  _inviteViewData.obj->SetActive(!isRequestTab);
  const auto look = [](const Ref<EffectButton>& tab, bool on) {
    tab->MainTex()->LoadSprite(on ? "Textures/ui/guild/tab_green_1" : "Textures/ui/guild/tab_green_2");
    tab->InitTextColor(on ? Color::WHITE : TAB_OFF);
    // The dark edge that sets a white label off the green would smear a grey one on the pale tab.
    tab->ButtonText()->SetOutlineEnabled(on);
  };
  look(_requestTab, isRequestTab);
  look(_inviteTab, !isRequestTab);
  SetPageButtons();
}

void PopupGuildTopGuildInviteList::SetPageButtons() {
  const ScrollViewData& view = _isRequestTab ? _requestViewData : _inviteViewData;
  const size_t count = (_isRequestTab ? _recruitData->join_requests : _recruitData->invite_requests).size();
  // With 20 entries, page 1 gives 10 < 20 and allows a next page, while page 2 gives 20 < 20 and
  // does not.
  _nextButton->SetInteractable(view.HasNext(count));
  _prevButton->SetInteractable(view.page > 1);
}

void PopupGuildTopGuildInviteList::Turn(int step) {
  ScrollViewData& view = _isRequestTab ? _requestViewData : _inviteViewData;
  std::vector<Request>& list = _isRequestTab ? _recruitData->join_requests : _recruitData->invite_requests;
  // Checked here as well as on the buttons, so that `page` stays at 1 or above; at 0, CreateView
  // would convert a negative start to a huge unsigned index.
  const bool can = step > 0 ? view.HasNext(list.size()) : view.page - 1 > 0;
  if (can) {
    view.page += step;
    view.CreateView(_presenter.Get(), _isRequestTab, _isRequestTab, list);
  }
  SetPageButtons();
}

// Hides every line and pooled card first, then brings back what the page needs. Each node shown is
// moved behind its siblings in turn, so the content ends up in the order in which the loop met the
// lines and cards, whatever order the last page left.
void PopupGuildTopGuildInviteList::ScrollViewData::CreateView(BPresenter* presenter, bool isRequestingView,
                                                              bool isDelete, std::vector<Request>& requestDataList) {
  for (const Ref<Node>& line : {yesterdayLine, threeDaysLine, fiveDaysLine}) line->SetActive(false);
  for (const Ref<PartsGuildTopGuildData>& card : poolObj) {
    if (card) card->SetActive(false);
  }
  noDataText->SetActive(requestDataList.empty());
  // A new page is read from its top.
  scroll->ScrollToTop();
  // Page 2 of 13 entries runs from 10 up to 13 and shows three cards. Should the list be shorter
  // than the page's start, both ends meet at its size and no card is drawn.
  const size_t first = std::min(requestDataList.size(), static_cast<size_t>((page - 1) * ItemNum));
  const size_t last = std::min(requestDataList.size(), static_cast<size_t>(page * ItemNum));
  bool yesterdayPlaced = false, threeDaysPlaced = false, fiveDaysPlaced = false;
  const auto place = [](const Ref<Node>& line, bool& placed) {
    line->SetActive(true);
    line->SetAsLastSibling();
    placed = true;
  };
  for (size_t index = first; index < last; ++index) {
    const Request& entry = requestDataList[index];
    // Once the farthest line stands, the page is past every age.
    if (!fiveDaysPlaced) {
      // The farthest age is tested first, so an entry gets at most one line above it. Entries aged
      // half a day, two days and six days put the yesterday line above the second and the five-day
      // line above the third; the three-day line stays hidden.
      if (IsOlderThan(entry, 5)) {
        place(fiveDaysLine, fiveDaysPlaced);
      } else if (!threeDaysPlaced && IsOlderThan(entry, 3)) {
        place(threeDaysLine, threeDaysPlaced);
      } else if (!yesterdayPlaced && !threeDaysPlaced && IsOlderThan(entry, 1)) {
        place(yesterdayLine, yesterdayPlaced);
      }
    }
    const size_t slot = index - first;
    if (slot == poolObj.size()) poolObj.emplace_back();
    Ref<PartsGuildTopGuildData>& card = poolObj[slot];
    // The slot is empty when it has just been added or when its card is gone; either way a new
    // card takes it.
    if (!card) card = Instantiate<PartsGuildTopGuildData>("PartsGuildTopGuildData", *verticalLayoutContent);
    card->SetActive(true);
    card->GetNode().SetAsLastSibling();
    card->GetNode().SetName("guild" + std::to_string(entry.guild_id));
    if (isDelete) {
      card->Init_DeleteRequest(presenter, isRequestingView, entry);
      // A withdrawn request leaves the list, so that this page does not show it again.
      card->SetRemovedAction({card, [this, &requestDataList](int guildID) {
                                // Erases by guild id, through a reference to the list inside the
                                // shared reply. The remaining cards are not refilled here; only
                                // the empty notice and, through `onRemoved`, the page buttons
                                // follow. Eleven requests less one give 10 < 10, so page 1 loses
                                // its next page.
                                std::erase_if(requestDataList,
                                              [guildID](const Request& r) { return r.guild_id == guildID; });
                                noDataText->SetActive(requestDataList.empty());
                                onRemoved();
                              }});
    } else {
      card->Init_JoinRequest(presenter, entry);
    }
  }
}

}  // namespace VL
