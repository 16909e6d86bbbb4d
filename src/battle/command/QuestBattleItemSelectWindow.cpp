/*
 * Turns the player's item records into the amounts by id that the panel shows, and clears the
 * chosen cell's highlight before TakeChoice lets go of that cell.
 */
#include "battle/command/QuestBattleItemSelectWindow.h"

#include <utility>

#include "battle/command/PartsQuestItem.h"
#include "engine/Ui.h"

namespace VL {
namespace {
const RegisterComponent<QuestBattleItemSelectWindow> REGISTRATION("QuestBattleItemSelectWindow");
}

void QuestBattleItemSelectWindow::OpenWindow(const std::vector<API::user_item>& itemDataList,
                                             Action<bool> selectItemAction) {
  OrderedMap<int, int> amounts;
  // Records that share an id are added up: 2 and 3 of item 7 make one cell of 5.
  for (const API::user_item& item : itemDataList) amounts[item.item_id] += item.amount;
  SlideIn(amounts, std::move(selectItemAction));
}

int QuestBattleItemSelectWindow::UseItem() {
  if (_usePartsItem) _usePartsItem->SetSelectItemIcon(false);
  return TakeChoice();
}

}  // namespace VL
