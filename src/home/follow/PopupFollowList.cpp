/*
 * Lists the followed players in pages and lets the player drop them, take them back or search for
 * others. `_orgFollowList` holds the present follows, while `_sortFollowList` is an ordered
 * snapshot for the pages. RecordChange touches only the first, and Rebuild makes the second from
 * it anew.
 */
#include "home/follow/PopupFollowList.h"

#include "engine/Ui.h"
#include "engine/input/ScrollView.h"
#include "engine/text/Text.h"
#include "home/follow/PopupFollowUserSearch.h"
#include "home/profile/PartsListOrder.h"
#include "ui/EffectButton.h"
#include "ui/paging/PageTurner.h"
#include "ui/paging/PartsPageIndex.h"

namespace VL {
namespace {
const RegisterComponent<PopupFollowList> REGISTRATION("PopupFollowList");
}  // namespace

void PopupFollowList::Bind(Binder& children) {
  children(_list, "list")(_noData, "noData")(_cntText, "followCount")(_order, "order")(_pageBase, "pages");
  _order->changed.Add(this, &PopupFollowList::Rebuild);
  children.Get<EffectButton>("searchButton").OnClick(this, &PopupFollowList::OpenSearch);
  children.Get<EffectButton>("backButton").OnClick(this, [this] { CloseAndDestroy(); });
}

void PopupFollowList::Init(std::vector<follow_list> followList) {
  PopupBaseFullScreen::Init("フォローリスト");
  _orgFollowList = std::move(followList);
  ShowCount();
  Rebuild();
}

void PopupFollowList::Rebuild() {
  _sortFollowList = _order->Arrange(_orgFollowList);
  _noData->SetActive(_sortFollowList.empty());
  _pageBase->Init(false);
  _pageBase->SetPageActive(true, false);
  _pageBase->UpdatePage(0, PageTurner::PageCount(_sortFollowList.size()), {this, &PopupFollowList::ShowPage});
  ShowPage(1);
}

void PopupFollowList::ShowPage(int page) {
  _list->Content().DestroyChildren();
  for (const follow_list& player : PageTurner::Slice(_sortFollowList, page)) {
    // Asked of the present follows, not of the snapshot, so a dropped player is still offered for
    // following after the pages have been turned.
    const int reason =
        IsFollowed(player.user_id) ? PartsFollowUserData::REASON_FOLLOWED : PartsFollowUserData::REASON_NONE;
    Instantiate<PartsFollowUserData>("PartsFollowUserData", _list->Content())
        ->Init(player, true, reason, {this, &PopupFollowList::RecordChange});
  }
  _list->ScrollToTop();
}

void PopupFollowList::ShowCount() { _cntText->SetText(fmt::format("{}/{}", _orgFollowList.size(), MAX_FOLLOW_CNT)); }

// Removing first keeps a player from being entered twice. After one of 12 is dropped the count
// reads 11/50 while the pages still hold 12 players; following again appends the player at the
// end. `player` must not refer to an element of `_orgFollowList`, because the removal would shift
// or destroy it before it is copied.
void PopupFollowList::RecordChange(bool isFollow, const follow_list& player) {
  std::erase_if(_orgFollowList, [&](const follow_list& entry) { return entry.user_id == player.user_id; });
  if (isFollow) _orgFollowList.push_back(player);
  ShowCount();
}

bool PopupFollowList::IsFollowed(int userID) const {
  return std::ranges::count(_orgFollowList, userID, &follow_list::user_id) > 0;
}

void PopupFollowList::OpenSearch() {
  const Ref<PopupFollowUserSearch> popup = PopupFollowUserSearch::Create();
  // A player found by search may be missing from the snapshot, so here the change is followed by a
  // rebuild, which also returns to the first page.
  popup->Init({this, [this](bool isFollow, const follow_list& player) {
                 RecordChange(isFollow, player);
                 Rebuild();
               }});
  popup->CallOpenPopup();
}

}  // namespace VL
