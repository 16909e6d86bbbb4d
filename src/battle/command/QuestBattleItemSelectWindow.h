#pragma once

#include <vector>

#include "battle/command/QuestItemPanel.h"
#include "player/records/ItemRecords.h"

namespace VL {

/// The item panel for a list of the player's items. It has no cover, so one item after another can be chosen.
class QuestBattleItemSelectWindow : public QuestItemPanel {
 public:
  /// `selectItemAction` hears whether an item is chosen now.
  void OpenWindow(const std::vector<API::user_item>& itemDataList, Action<bool> selectItemAction);
  void CloseWindow() { SlideOut(); }
  /// The chosen item's id, or -1. Its cell loses the highlight.
  int UseItem();
};

}  // namespace VL
