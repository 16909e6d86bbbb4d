/*
 * Adds a cover to the item panel that it derives from. Opening sets the cover as the caller asks
 * and passes the items and the callback on to the panel, while closing and using an item both put
 * the cover on.
 */
#include "battle/command/PartsQuestItemSelectWindow.h"

#include <utility>

#include "engine/Ui.h"

namespace VL {
namespace {
const RegisterComponent<PartsQuestItemSelectWindow> REGISTRATION("PartsQuestItemSelectWindow");
}

Ref<PartsQuestItemSelectWindow> PartsQuestItemSelectWindow::Create(Node& parent) {
  const auto window = Instantiate<PartsQuestItemSelectWindow>("PartsQuestItemSelectWindow", parent);
  window->SetActive(false);
  return window;
}

void PartsQuestItemSelectWindow::Bind(Binder& children) {
  // This override replaces the panel's own Bind, which therefore has to be called here.
  QuestItemPanel::Bind(children);
  children(_itemCover, "itemCover");
}

void PartsQuestItemSelectWindow::OpenWindow(bool isCoverActive, const OrderedMap<int, int>& itemDic,
                                            Action<bool> selectItemAction) {
  _itemCover->SetActive(isCoverActive);
  SlideIn(itemDic, std::move(selectItemAction));
}

void PartsQuestItemSelectWindow::CloseWindow() {
  _itemCover->SetActive(true);
  SlideOut();
}

int PartsQuestItemSelectWindow::UseItem() {
  _itemCover->SetActive(true);
  return TakeChoice();
}

}  // namespace VL
