/*
 * Shows a list of purchase records in pages of ItemNum, newest page state held in currentPage.
 * Init copies the records and wires the buttons, whose handlers move currentPage within bounds and
 * pass it to SetItem, which redraws. Row widgets are created on the first visit to a page and kept
 * for later ones, so each row index matches one record index.
 */
#include "gacha/shop/PopupPurchaseHistory.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "gacha/shop/PartsPurchaseHistoryItem.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PopupPurchaseHistory> REGISTRATION("PopupPurchaseHistory");

}  // namespace

void PopupPurchaseHistory::Bind(Binder& children) {
  children(_scrollInfoText, "scrollInfoText")(_content, "list/content")(_noData, "noData");
  children(_prevButton, "prevButton")(_nextButton, "nextButton")(_backButton, "backButton")(_pageText, "pageText");
}

// Bounds in the two click handlers back up the greyed-out buttons, so currentPage cannot run past
// either end while there are records.
void PopupPurchaseHistory::Init(const std::vector<API::EventPurchaseHistory::HistoryData>& historyData) {
  PopupBaseFullScreen::Init("購入履歴");
  _scrollInfoText->SetText("過去3ヵ月分の購入履歴を確認できます。");
  _historyDataList = historyData;
  currentPage = 1;
  _noData->SetActive(_historyDataList.empty());
  _prevButton->SetOnClick({this, [this] {
                             currentPage = std::max(1, currentPage - 1);
                             SetItem(currentPage);
                           }});
  _nextButton->SetOnClick({this, [this] {
                             currentPage = std::min(currentPage + 1, PageCount());
                             SetItem(currentPage);
                           }});
  SetItem(1);
  _backButton->SetOnClick({this, [this] { CloseAndDestroy(); }});
}

// Rounds up, so a part-filled last page counts: 23 records give (23 + 9) / 10 = 3, 20 give 2, and
// an empty list gives 0.
int PopupPurchaseHistory::PageCount() const {
  return (static_cast<int>(_historyDataList.size()) + ItemNum - 1) / ItemNum;
}

void PopupPurchaseHistory::SetItem(int pageIndex) {
  _prevButton->SetInteractable(pageIndex > 1);
  _nextButton->SetInteractable(pageIndex < PageCount());
  _pageText->SetText(PageCount() > 0 ? fmt::format("{} / {}", pageIndex, PageCount()) : "");
  for (const Ref<PartsPurchaseHistoryItem>& row : _partsPurchaseHistoryList) row->SetActive(false);
  // The last page may be short: with 23 records, page 3 runs from index 20 up to, but not
  // including, 23.
  const int end = std::min<int>(pageIndex * ItemNum, static_cast<int>(_historyDataList.size()));
  for (int k = (pageIndex - 1) * ItemNum; k < end; ++k) {
    // Rows are indexed over the whole list, not within the page, so page 2 needs rows 10 to 19 to
    // exist before they are used.
    while (static_cast<int>(_partsPurchaseHistoryList.size()) <= k) {
      _partsPurchaseHistoryList.push_back(Instantiate<PartsPurchaseHistoryItem>("PartsPurchaseHistoryItem", *_content));
    }
    _partsPurchaseHistoryList[k]->Init(_historyDataList[k]);
    _partsPurchaseHistoryList[k]->SetActive(true);
  }
}

}  // namespace VL
