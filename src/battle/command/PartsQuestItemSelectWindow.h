#pragma once

#include "battle/command/QuestItemPanel.h"

namespace VL {

/// The items carried into a quest, as the battle and the step map offer them. A cover keeps a choice from changing.
class PartsQuestItemSelectWindow : public QuestItemPanel {
 public:
  /// Hidden at first.
  static Ref<PartsQuestItemSelectWindow> Create(Node& parent);

  /// `itemDic` is item id to amount. `selectItemAction` hears whether an item is chosen now.
  void OpenWindow(bool isCoverActive, const OrderedMap<int, int>& itemDic, Action<bool> selectItemAction);
  void CloseWindow();
  /// The chosen item's id, or -1. Covers the cells, so that the choice stays.
  int UseItem();

 private:
  void Bind(Binder& children) override;

  Ref<Node> _itemCover;
};

}  // namespace VL
