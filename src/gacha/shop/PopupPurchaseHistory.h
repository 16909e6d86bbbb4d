#pragma once

#include <vector>

#include "app/popup/PopupBaseFullScreen.h"
#include "net/replies/EventPurchaseHistory.h"

namespace VL {

class EffectButton;
class PartsPurchaseHistoryItem;
class Text;

/// The player's stone purchases of the last three months, as the server lists them, ten to a page.
class PopupPurchaseHistory : public PopupBaseFullScreen {
 public:
  static constexpr int ItemNum = 10;

  static Ref<PopupPurchaseHistory> Create() { return Popup::Create<PopupPurchaseHistory>(false); }
  void Init(const std::vector<API::EventPurchaseHistory::HistoryData>& historyData);
  /// Shows a page, counted from 1.
  void SetItem(int pageIndex);

 private:
  void Bind(Binder& children) override;
  int PageCount() const;

  Ref<Text> _scrollInfoText;
  Ref<Node> _content;
  Ref<Node> _noData;
  Ref<EffectButton> _prevButton;
  Ref<EffectButton> _nextButton;
  Ref<EffectButton> _backButton;
  Ref<Text> _pageText;

  int currentPage = 1;
  std::vector<API::EventPurchaseHistory::HistoryData> _historyDataList;
  std::vector<Ref<PartsPurchaseHistoryItem>> _partsPurchaseHistoryList;
};

}  // namespace VL
