/*
 * Declares a full-screen popup that shows town items a page at a time, split by tabs and put in a
 * chosen order. Tab, sort and page are kept as members, so the private steps that switch tab, sort
 * or fill cells share one state. The items come through a function given to Init, and a member of
 * the same type as its result holds a list of them.
 */
#pragma once

#include <functional>
#include <map>

#include "app/popup/PopupBaseFullScreen.h"
#include "town/TownTopParam.h"

namespace VL {

class EffectButton;
class Node;
class PartsTab;
class PopupCommonSort;
class ScrollObjectPool;
class Text;

/// The blacksmith's choice of one of the player's pieces, twenty to a page: to upgrade it, or to carve runes into it.
class PopupTownSelectGrid : public PopupBaseFullScreen {
 public:
  using ItemDataGetter = std::function<TownTopParam::ItemDataDic()>;
  // NONE lies outside the real orders, which count from 0, and is the value a new popup starts
  // with.
  enum class SortType { NONE = -1, CREATE_AT = 0, RARE = 1 };

  static constexpr int ItemNum = 20;

  static Ref<PopupTownSelectGrid> Create() { return Popup::Create<PopupTownSelectGrid>(false); }

  void Init(std::string_view title, TownShopPage pageID, ETownDate eTownDate, EItemCategory itemCategory,
            std::string_view infoText, ItemDataGetter getTownItemDic);
  void CallOpenPopup(Action<> openCompleteAction = {}) override;
  /// What the popups opened from a cell call once they have changed something.
  void UpdateInitView();

 private:
  void Bind(Binder& children) override;
  void Sort(SortType sortType, bool isAscendingOrder);
  void SetTab(int index);
  void SetItem(int pageIndex);
  void FillCell(Node& cell, const TownItemPtr& entry);
  void ShowPageButtons();

  Ref<EffectButton> _helpButton;
  Ref<Node> _scrollInfoBase;
  Ref<Text> _scrollInfoText;
  Ref<EffectButton> _sortButton;
  Ref<EffectButton> _orderButton;
  Ref<ScrollObjectPool> _scrollObjectPool;
  Ref<Node> _tabBase;
  Ref<EffectButton> _backButton;
  Ref<EffectButton> _prevButton;
  Ref<EffectButton> _nextButton;
  Ref<Node> _extendPossessionParent;

  Ref<PartsTab> _partsTab;
  std::map<int, int> _arTabType;
  int _selectedTab = 0;
  TownShopPage _pageID = TownShopPage::EQUIPMENT;
  EItemCategory _itemCategory = EItemCategory::EQUIPMENT_WEAPON;
  ETownDate _eTownDate = ETownDate::BLACKSMITH;
  bool _isAscendingOrder = true;
  SortType _sortType = SortType::NONE;
  int _maxPage = 1;
  int _currentPage = 1;
  // Kept as a function and not as a finished list, so the items can be asked for again after a
  // change.
  ItemDataGetter _getTownItemDic;
  TownTopParam::ItemDataDic _townItemDic;
  Ref<PopupCommonSort> _sortPopup;
};

}  // namespace VL
