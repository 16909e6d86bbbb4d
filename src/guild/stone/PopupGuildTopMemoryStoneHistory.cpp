/*
 * Shows the hand-over history in pages cut from a list held in memory. Init stores the list, draws
 * page 1 and gives the paging part ShowPage as its callback; turning a page redraws the rows
 * without a new request.
 */
#include "guild/stone/PopupGuildTopMemoryStoneHistory.h"

#include <algorithm>

#include "engine/Ui.h"
#include "guild/stone/PartsGuildTopMemoryStoneHistory.h"
#include "ui/EffectButton.h"
#include "ui/paging/PartsPageIndex.h"

namespace VL {
namespace {

const RegisterComponent<PopupGuildTopMemoryStoneHistory> REGISTRATION("PopupGuildTopMemoryStoneHistory");

}  // namespace

void PopupGuildTopMemoryStoneHistory::Bind(Binder& children) {
  children(_battleLogContent, "list/content")(_pageParent, "pageParent")(_noHistory, "noHistory");
  children.Get<EffectButton>("backButton").SetOnClick(this, [this] { CloseAndDestroy(); });
}

void PopupGuildTopMemoryStoneHistory::Init(std::vector<ReceivedListData> listDataList) {
  PopupBaseFullScreen::Init(WINDOW_TYPE::Normal);
  _listDataList = std::move(listDataList);
  ShowPage(1);
  // Created on the first Init only; later ones reuse it.
  if (!_pageBase) _pageBase = Instantiate<PartsPageIndex>("PartsPageIndex", *_pageParent);
  _pageBase->Init(false);
  _pageBase->SetPageActive(true, false);
  // Rounded up: 20 entries give 39 / 20 = 1 page, 21 give 40 / 20 = 2, and none still gives 1.
  const int pages = std::max(1, static_cast<int>((_listDataList.size() + PAGE_MAX_INDEX - 1) / PAGE_MAX_INDEX));
  _pageBase->UpdatePage(0, pages, {this, &PopupGuildTopMemoryStoneHistory::ShowPage});
  _noHistory->SetActive(_listDataList.empty());
}

void PopupGuildTopMemoryStoneHistory::ShowPage(int page) {
  for (const Ref<PartsGuildTopMemoryStoneHistory>& row : _partsHisotryList) row->SetActive(false);
  // With 45 entries page 3 covers indices 40 to 44; rows are created when first needed and the
  // surplus stays hidden.
  const size_t first = std::min(_listDataList.size(), static_cast<size_t>(PAGE_MAX_INDEX * (page - 1)));
  const size_t last = std::min(_listDataList.size(), first + PAGE_MAX_INDEX);
  for (size_t i = 0; first + i < last; ++i) {
    if (i == _partsHisotryList.size()) {
      _partsHisotryList.push_back(
          Instantiate<PartsGuildTopMemoryStoneHistory>("PartsGuildTopMemoryStoneHistory", *_battleLogContent));
      _partsHisotryList.back()->GetNode().SetName("handOver" + std::to_string(i + 1));
    }
    _partsHisotryList[i]->SetActive(true);
    _partsHisotryList[i]->Init(_listDataList[first + i]);
  }
}

}  // namespace VL
