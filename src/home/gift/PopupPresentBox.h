#pragma once

#include <vector>

#include "app/popup/PopupBaseFullScreen.h"
#include "base/Json.h"
#include "player/records/user_present_box.h"

namespace VL {

class EffectButton;
class PartsPageIndex;
class PartsPresentItem;
class PartsSortButton;
class ScrollView;
class Text;

/// The gifts that the server holds for the player, a page at a time, or in a second popup those already received.
class PopupPresentBox : public PopupBaseFullScreen {
 public:
  enum class SortType { CREATE_AT_DESC = 1, CREATE_AT_ASC, LIMIT_AT_DESC, LIMIT_AT_ASC };
  static constexpr int PageMax = 20;

  static Ref<PopupPresentBox> Create() { return Popup::Create<PopupPresentBox>(false); }
  /// Fetches the first page and opens the gift box, which on closing sets the mark on the home screen's button.
  static void Open();

  /// `isReceived` makes it the history. `reveiveCB` is told on leaving whether any gift shown is still unreceived.
  void Init(bool isReceived, const Json& firstPage, Action<bool> reveiveCB);

 private:
  void Bind(Binder& children) override;
  void InitSorting();
  void UpdateView(const Json& page);
  void CallAPI(int page);
  void Resort();
  void OpenHistory();
  void ReceiveItem(const std::vector<int>& presentIDs);
  void ShowReceipt(const std::vector<int>& presentIDs, const Json& reply);
  std::vector<int> UnreceivedIDs() const;

  Ref<ScrollView> _list;
  Ref<Node> _noData;
  Ref<Text> _noDataText;
  Ref<EffectButton> _histroyButton;
  Ref<EffectButton> _receiveButtonButton;
  Ref<PartsSortButton> _sortButton;
  Ref<PartsPageIndex> _partsPageIndex;
  std::vector<Ref<PartsPresentItem>> _partsPresentItems;

  /// The first rows show these, in order.
  std::vector<API::user_present_box> _userPresentBoxList;
  Action<bool> _reveiveCB;
  bool _isReceived = false;
  bool _isByDeadline = false;
  bool _isAscendingOrder = false;
};

}  // namespace VL
