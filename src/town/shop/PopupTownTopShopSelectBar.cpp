// The bar's requests, ten to a page.
#include <algorithm>

#include "base/JP.h"
#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "town/bar/PartsTownSelectRequestItem.h"
#include "town/shop/PopupTownTopShopSelect.h"
#include "town/top/TownTopPresenter.h"
#include "ui/PopupFullSizeScrollWindow.h"

namespace VL {

// Resets the page first, because currentPage is a member and keeps its value from the previous
// window. The rows are built inside the callback, before CallOpenPopup, so the window opens with
// its first page already filled.
void PopupTownTopShopSelect::OpenRequestWindow() {
  currentPage = 1;
  const Ref<PopupFullSizeScrollWindow> window = PopupFullSizeScrollWindow::Create();
  const Ref<PopupFullSizeScrollWindow> weak = window;
  window->Init(JP::TownTop_Bar, "", true,
               {this,
                [this, weak](Node& parent) {
                  SetRequestBarData(*weak, parent);
                  weak->CallOpenPopup();
                  TownTopPresenter::PopupList.push_back(&weak->GetNode());
                }},
               TUTORIAL_PAGE::TOWN_BAR);
}

// Rebuilds the page from scratch: it runs when the window opens, on each page button and after a
// request changes, calling itself through the closures it hands out.
void PopupTownTopShopSelect::SetRequestBarData(PopupFullSizeScrollWindow& window, Node& parent) {
  using Request = TownTopParam::TownBarRequestsData;
  std::vector<const Request*> requests;
  for (const Request& request : TownTopParam::Inst().TownBarRequestDataList) {
    if (request.status != TownTopParam::BarRequestStatus::Received) requests.push_back(&request);
  }
  // The sort is stable, so requests with equal sort values keep their order in the list and do not
  // hop between pages on a rebuild.
  std::ranges::stable_sort(requests, {}, [](const Request* request) { return request->structTownBar.sort; });

  const int count = static_cast<int>(requests.size());
  // Rounds up: 23 requests give 3 pages, 20 give 2 and none give 0.
  const int pageCount = count / ItemNum + (count % ItemNum > 0 ? 1 : 0);
  // A change can shorten the list. With 21 requests on page 3, receiving one leaves 20, so the
  // page falls back to 2. The inner max keeps the upper bound at 1 when there are no pages.
  currentPage = std::clamp(currentPage, 1, std::max(pageCount, 1));
  const Ref<PopupFullSizeScrollWindow> windowRef = &window;
  const Ref<Node> parentRef = &parent;
  window.SetPageButton({this,
                        [this, windowRef, parentRef, pageCount] {
                          currentPage = std::min(currentPage + 1, pageCount);
                          SetRequestBarData(*windowRef, *parentRef);
                        }},
                       {this, [this, windowRef, parentRef] {
                          currentPage = std::max(1, currentPage - 1);
                          SetRequestBarData(*windowRef, *parentRef);
                        }});
  for (const Ref<PartsTownSelectRequestItem>& row : _selectRequestItemList) {
    if (row) row->GetNode().Destroy();
  }
  _selectRequestItemList.clear();
  window.SetPrevButtonInteractable(currentPage > 1);
  window.SetNextButtonInteractable(currentPage < pageCount);
  window.SetNoDataText("受諾できる依頼がありません");
  window.NoDataText()->SetActive(requests.empty());

  const auto changed = [this, windowRef, parentRef](const Request& request) {
    for (Request& stored : TownTopParam::Inst().TownBarRequestDataList) {
      if (stored.id == request.id) stored = request;
    }
    SetRequestBarData(*windowRef, *parentRef);
  };
  // Page 3 of 23 requests covers indices 20 to 22; the count cuts the last page short.
  for (int index = (currentPage - 1) * ItemNum; index < std::min(currentPage * ItemNum, count); ++index) {
    const auto row = Instantiate<PartsTownSelectRequestItem>("PartsTownSelectRequestItem", parent);
    _selectRequestItemList.push_back(row);
    row->Init(*requests[index], {this, changed});
    row->GetNode().SetActive(true);
  }
}

}  // namespace VL
