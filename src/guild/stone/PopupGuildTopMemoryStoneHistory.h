/*
 * Declares a history popup that keeps the whole list and a pool of row parts, and shows one slice
 * of the list at a time.
 */
#pragma once

#include <vector>

#include "app/popup/PopupBaseFullScreen.h"
#include "net/replies/EventGuildMemoryStoneBoxTop.h"

namespace VL {

class PartsGuildTopMemoryStoneHistory;
class PartsPageIndex;

/// The box's past hand-overs: who took whose piece of which memory stone, twenty a page.
class PopupGuildTopMemoryStoneHistory : public PopupBaseFullScreen {
 public:
  using ReceivedListData = API::EventGuildMemoryStoneBoxTop::ReceivedListData;
  static constexpr int PAGE_MAX_INDEX = 20;

  static Ref<PopupGuildTopMemoryStoneHistory> Create() { return Popup::Create<PopupGuildTopMemoryStoneHistory>(); }

  void Init(std::vector<ReceivedListData> listDataList);

 private:
  void Bind(Binder& children) override;
  // `page` starts at 1.
  void ShowPage(int page);

  std::vector<ReceivedListData> _listDataList;
  // Grows to at most PAGE_MAX_INDEX rows, which each page reuses.
  std::vector<Ref<PartsGuildTopMemoryStoneHistory>> _partsHisotryList;
  Ref<Node> _battleLogContent;
  Ref<Node> _pageParent;
  // Null until the first Init creates it.
  Ref<PartsPageIndex> _pageBase;
  Ref<Node> _noHistory;
};

}  // namespace VL
