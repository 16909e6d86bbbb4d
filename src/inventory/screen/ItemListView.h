#pragma once

#include <map>

#include "app/screen/BView.h"
#include "inventory/screen/ItemListModel.h"

namespace VL {

class EffectButton;
class Node;
class PartsEquipmentExtendPossession;
class PartsSortButton;
class PartsTab;
class ScrollObjectPool;
class Text;

/// One of the inventory's lists as a grid of twenty to a page, with its tabs and its sort buttons.
class ItemListView : public BView {
 public:
  void Bind(Binder& children) override;
  void SetData(ItemListModel& model);

 private:
  void CreateTab();
  void SetUpSorting();
  void Sort();
  void TurnTo(int page);

  Ref<Text> _titleText;
  Ref<PartsTab> _partsTab;
  Ref<PartsSortButton> _partsSortButton;
  Ref<ScrollObjectPool> _scrollObjectPool;
  Ref<Node> _noItems;
  Ref<EffectButton> _prevButton;
  Ref<EffectButton> _nextButton;
  Ref<PartsEquipmentExtendPossession> _partsExtendPossession;

  Ref<ItemListModel> _model;
  std::map<int, ItemListModel::Shelf> _shelfOfTab;
  ItemListModel::Shelf _shelf;
  ItemListModel::SortType _sortType = ItemListModel::SortType::NONE;
  bool _isAscendingOrder = false;
  int _currentPage = 1;
};

}  // namespace VL
