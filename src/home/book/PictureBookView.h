#pragma once

#include <map>
#include <vector>

#include "app/screen/BView.h"
#include "master/Enums.h"

namespace VL {

class Node;
class PageTurner;
class PartsEquipmentExtendPossession;
class PartsTab;
class PictureBookModel;
class ScrollObjectPool;
class TabData;

/// Lists all equipment and enemies of the game. What has not been collected is a blank.
class PictureBookView : public BView {
 public:
  enum class TabType { Weapon = 1, Armor = 2, Enemy = 9 };

  void Bind(Binder& children) override;
  void SetData(const PictureBookModel& model);

 private:
  void SwitchTab(TabType tab);
  void SetDetailTab();
  void SetItem();
  template <class Row>
  void ListEquipment(EItemCategory category, const std::vector<const Row*>& rows);
  void ListEnemies();
  /// `fill` draws the cell of a collected row, and is given the action that opens its `Detail` popup.
  template <class Detail, class Row, class IsCollected, class Fill>
  void ListScrollUpdate(const std::vector<const Row*>& rows, IsCollected isCollected, Fill fill);

  std::map<TabType, Ref<TabData>> _tabs;
  Ref<Node> _contents;
  Ref<Node> _detailTabBase;
  Ref<PartsTab> _partsTab;
  Ref<ScrollObjectPool> _scrollObjectPool;
  Ref<PageTurner> _pages;
  Ref<PartsEquipmentExtendPossession> _partsExtendPossession;

  Ref<const PictureBookModel> _model;
  TabType _selectTab = TabType::Weapon;
  /// From 1.
  int _selectedDetailTab = 1;
};

}  // namespace VL
