/*
 * Shows a page of gifts and, as a second popup of the same class, the history of received ones.
 * The first page is fetched before the popup is created, so Init already has data to show; later
 * pages come through CallAPI into UpdateView. Row i of _partsPresentItems shows gift i of
 * _userPresentBoxList, and ShowReceipt relies on this to update rows in place. The sort flags and
 * _isReceived decide which request CallAPI sends.
 */
#include "home/gift/PopupPresentBox.h"

#include "app/screen/MVPManager.h"
#include "base/DictionaryExtension.h"
#include "base/IEnumerableExtention.h"
#include "character/sort/PartsSortButton.h"
#include "engine/Ui.h"
#include "engine/input/ScrollView.h"
#include "engine/text/Text.h"
#include "home/gift/PartsPresentItem.h"
#include "home/gift/PopupPresentGetItem.h"
#include "home/mypage/MypagePresenter.h"
#include "net/APIManager.h"
#include "ui/EffectButton.h"
#include "ui/PopupCommonSort.h"
#include "ui/paging/PartsPageIndex.h"

namespace VL {
namespace {

const RegisterComponent<PopupPresentBox> REGISTRATION("PopupPresentBox");

using SortType = PopupPresentBox::SortType;

constexpr const char* SortCategory[] = {"入手順", "期限順"};
constexpr int BY_ARRIVAL = 0;
constexpr int BY_DEADLINE = 1;

// The request takes criterion and direction as one number, so the two choices are joined here. The
// starting flags, both false, give CREATE_AT_DESC, the same order that Open asks for.
SortType SortTypeOf(bool isByDeadline, bool isAscending) {
  if (isByDeadline) return isAscending ? SortType::LIMIT_AT_ASC : SortType::LIMIT_AT_DESC;
  return isAscending ? SortType::CREATE_AT_ASC : SortType::CREATE_AT_DESC;
}

int CountPages(const Json& page) {
  const int total = SafeLoad<int>(page, "total_present_count");
  // Rounds up. With 20 to a page, 20 gifts give 19 / 20 + 1 = 1 page and 21 give 20 / 20 + 1 = 2.
  // A total of zero gives no pages.
  return total > 0 ? (total - 1) / PopupPresentBox::PageMax + 1 : 0;
}

void MarkHomeButton(bool isNew) {
  // The home screen may not be there when the box is left, and then there is no button to mark.
  if (const Ref<MypagePresenter> home = MypagePresenter::Find()) home->GetView().SetPresentNew(isNew);
}

void Show(bool isReceived, const Json& firstPage, Action<bool> reveiveCB) {
  const Ref<PopupPresentBox> box = PopupPresentBox::Create();
  box->Init(isReceived, firstPage, std::move(reveiveCB));
  box->CallOpenPopup();
}

}  // namespace

// The reply is tied to the screen manager, as there is no popup yet that could own it.
void PopupPresentBox::Open() {
  APIManager::Inst()
      .SendPresentBoxTopApi(1, static_cast<int>(SortType::CREATE_AT_DESC))
      .Then(&MVPManager::Inst(), [](const Json& reply) { Show(false, reply, MarkHomeButton); });
}

void PopupPresentBox::Bind(Binder& children) {
  children(_list, "list")(_noData, "noData")(_noDataText, "noDataText")(_sortButton, "sort")(_partsPageIndex, "pages");
  children(_histroyButton, "historyButton")(_receiveButtonButton, "receiveAllButton");
  _histroyButton->OnClick(this, &PopupPresentBox::OpenHistory);
  _receiveButtonButton->OnClick(this, [this] { ReceiveItem(UnreceivedIDs()); });
  children.Get<EffectButton>("backButton").OnClick(this, [this] {
    // Told before the popup is destroyed, while its list can still be read.
    _reveiveCB(!UnreceivedIDs().empty());
    CloseAndDestroy();
  });
}

void PopupPresentBox::Init(bool isReceived, const Json& firstPage, Action<bool> reveiveCB) {
  PopupBaseFullScreen::Init(isReceived ? "受取履歴" : "プレゼントボックス");
  _isReceived = isReceived;
  _reveiveCB = std::move(reveiveCB);
  _noDataText->SetText(isReceived ? "履歴はありません。" : "受け取れるものはありません");
  _histroyButton->SetActive(!isReceived);
  _receiveButtonButton->SetActive(!isReceived);
  _sortButton->SetActive(!isReceived);
  // The history hides the sort button and its request takes no order, so it needs no sort popup.
  if (!isReceived) InitSorting();
  UpdateView(firstPage);

  _partsPageIndex->Init(false);
  _partsPageIndex->UpdatePage(0, CountPages(firstPage), {this, &PopupPresentBox::CallAPI});
}

void PopupPresentBox::InitSorting() {
  // The sort popup is created once and from then on only opened and closed, so this is meant to
  // run once for each gift box.
  const Ref<PopupCommonSort> popup = PopupCommonSort::Create();
  popup->Init({BY_ARRIVAL, BY_DEADLINE}, {std::begin(SortCategory), std::end(SortCategory)},
              {this, [this, popup](int index) {
                 _isByDeadline = index == BY_DEADLINE;
                 popup->CallClosePopup();
                 _sortButton->Init(SortCategory[index]);
                 Resort();
               }});
  _sortButton->Init(SortCategory[BY_ARRIVAL]);
  _sortButton->SetSortButton({popup, [popup] { popup->CallOpenPopup(); }});
  // The false given here matches the starting value of _isAscendingOrder, so the button and the
  // request begin with the same direction.
  _sortButton->SetOrderButton(false, {this, [this] {
                                        _isAscendingOrder = !_isAscendingOrder;
                                        Resort();
                                        return _isAscendingOrder;
                                      }});
}

void PopupPresentBox::Resort() {
  // A new order starts from the first page, and the page bar must say so.
  _partsPageIndex->Init(false);
  CallAPI(1);
}

void PopupPresentBox::CallAPI(int page) {
  APIManager& api = APIManager::Inst();
  const int sort = static_cast<int>(SortTypeOf(_isByDeadline, _isAscendingOrder));
  APIRequest& request = _isReceived ? api.SendPresentBoxHistoryApi(page) : api.SendPresentBoxTopApi(page, sort);
  // If page 3 was asked for but 40 gifts remain, CountPages gives 2 and the first page is fetched
  // instead. Taking at least 1 lets page 1 of an empty box through, which would otherwise be
  // requested again without end.
  request.Then(this, [this, page](const Json& reply) {
    // Receiving shortens the list, so the last page may be gone by now.
    if (page > std::max(CountPages(reply), 1)) return Resort();
    _partsPageIndex->UpdatePageData(CountPages(reply));
    UpdateView(reply);
  });
}

void PopupPresentBox::UpdateView(const Json& page) {
  _userPresentBoxList.clear();
  for (const Json& row : SafeLoad<JsonList>(page, "user_present_box")) {
    const API::user_present_box gift(row);
    // Gifts in the other state are left out, so a page can show fewer rows than the server sent.
    if (gift.is_received == (_isReceived ? 1 : 0)) _userPresentBoxList.push_back(gift);
  }
  _noData->SetActive(_userPresentBoxList.empty());
  _receiveButtonButton->SetInteractable(!_userPresentBoxList.empty());

  // Rows are added but not removed. Their number grows to the longest page so far, and the loop
  // below hides those left over.
  while (_partsPresentItems.size() < _userPresentBoxList.size()) {
    _partsPresentItems.push_back(Instantiate<PartsPresentItem>("PartsPresentItem", _list->Content()));
  }
  for (size_t i = 0; i < _partsPresentItems.size(); ++i) {
    _partsPresentItems[i]->SetActive(i < _userPresentBoxList.size());
    if (i >= _userPresentBoxList.size()) continue;
    // The id is copied because the list is refilled with the next page, while the action runs only
    // when the button is pressed.
    const int id = _userPresentBoxList[i].id;
    _partsPresentItems[i]->Init(_userPresentBoxList[i], {this, [this, id] { ReceiveItem({id}); }});
  }
  _list->ScrollToTop();
}

// The history is a popup of its own, so this one keeps its page and order underneath.
void PopupPresentBox::OpenHistory() {
  APIManager::Inst().SendPresentBoxHistoryApi(1).Then(this,
                                                      [this](const Json& reply) { Show(true, reply, _reveiveCB); });
}

// Looks only at the page on show, so the receive-all button asks for one page of gifts at a time.
std::vector<int> PopupPresentBox::UnreceivedIDs() const {
  std::vector<int> ids;
  for (const API::user_present_box& gift : _userPresentBoxList) {
    if (gift.is_received == 0) ids.push_back(gift.id);
  }
  return ids;
}

void PopupPresentBox::ReceiveItem(const std::vector<int>& presentIDs) {
  // The ids are captured by value, since both callers pass a temporary that is gone when the reply
  // arrives.
  APIManager::Inst().SendPresentBoxReceiveApi(presentIDs).Then(this, [this, presentIDs](const Json& reply) {
    MVPManager::Inst().IsUpdateAP = true;
    ShowReceipt(presentIDs, reply);
  });
}

// The reply names only the failures, and a requested gift in neither list counts as received. With
// 4, 5 and 6 requested, errors {5} and un_receives {6}, only 4 is marked.
void PopupPresentBox::ShowReceipt(const std::vector<int>& presentIDs, const Json& reply) {
  const auto errorIDs = SafeLoad<std::vector<int>>(reply, "errors");
  const auto unReceiveIDs = SafeLoad<std::vector<int>>(reply, "un_receives");
  std::vector<API::user_present_box> requested;
  for (size_t i = 0; i < _userPresentBoxList.size(); ++i) {
    API::user_present_box& gift = _userPresentBoxList[i];
    if (!ContainsTarget(presentIDs, gift.id)) continue;
    if (!ContainsTarget(errorIDs, gift.id) && !ContainsTarget(unReceiveIDs, gift.id)) gift.is_received = 1;
    _partsPresentItems[i]->ShowState(gift);
    // Copied after the mark is set, so the result popup gets the new state.
    requested.push_back(gift);
  }
  // Stays usable as long as a gift on the page was refused, so that it can be tried again.
  _receiveButtonButton->SetInteractable(!UnreceivedIDs().empty());

  const Ref<PopupPresentGetItem> result = PopupPresentGetItem::Create();
  result->Init(requested, errorIDs, unReceiveIDs);
  result->CallOpenPopup();
}

}  // namespace VL
