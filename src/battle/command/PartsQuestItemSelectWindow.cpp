#include "battle/command/PartsQuestItemSelectWindow.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "battle/command/HoldDescription.h"
#include "battle/command/PartsQuestItem.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/input/ScrollView.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "player/RequiredRow.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PartsQuestItemSelectWindow> REGISTRATION("PartsQuestItemSelectWindow");

constexpr size_t VISIBLE_CELLS = 5;
constexpr float SLIDE_TIME = 0.2f;

const StructItem& ItemOf(int itemID) { return RequiredRow(DBManager::Inst().GetItem_ID(itemID), "m_item", itemID); }

}  // namespace

Ref<PartsQuestItemSelectWindow> PartsQuestItemSelectWindow::Create(Node& parent) {
  const auto window = Instantiate<PartsQuestItemSelectWindow>("PartsQuestItemSelectWindow", parent);
  window->SetActive(false);
  return window;
}

void PartsQuestItemSelectWindow::Bind(Binder& children) {
  children(_window, "window")(_backButton, "backButton")(_nextButton, "nextButton")(_itemScrollView, "itemScrollView");
  children(_itemDetail, "itemDetail")(_selectTextBase, "selectTextBase")(_selectText, "selectText");
  children(_itemCover, "itemCover")(_noItems, "noItems");
  _backButton->OnClick(this, [this] { ScrollBy(-1); });
  _nextButton->OnClick(this, [this] { ScrollBy(1); });
}

void PartsQuestItemSelectWindow::OpenWindow(bool isCoverActive, const OrderedMap<int, int>& itemDic,
                                            Action<bool> selectItemAction) {
  _selectItemAction = std::move(selectItemAction);
  _itemCover->SetActive(isCoverActive);
  _noItems->SetActive(itemDic.empty());
  const bool scrolls = itemDic.size() > VISIBLE_CELLS;
  _backButton->SetActive(scrolls);
  _nextButton->SetActive(scrolls);
  _itemScrollView->SetCanScroll(Axis::X, scrolls);

  _itemScrollView->Content().DestroyChildren();
  for (const auto& [itemID, amount] : itemDic) AddCell(itemID, amount);
  ShowPrompt(false);
  _itemDetail->Hide();

  SetActive(true);
  if (!scrolls) _itemScrollView->ScrollToLeft();
  Tween::KillMotion(_window);
  Tween::MoveY(_window, _window->Height(), SLIDE_TIME);
}

void PartsQuestItemSelectWindow::CloseWindow() {
  _itemCover->SetActive(true);
  if (!IsActive()) return;
  Tween::KillMotion(_window);
  Tween::MoveY(_window, 0, SLIDE_TIME).OnComplete(this, [this] { SetActive(false); });
}

int PartsQuestItemSelectWindow::UseItem() {
  if (_selectItemID > 0) Log("item : " + ItemOf(_selectItemID).name);
  _itemCover->SetActive(true);
  _usePartsItem = nullptr;
  return _selectItemID;
}

Vec2 PartsQuestItemSelectWindow::GetWindowSizeDelta() const { return _window->Size(); }

void PartsQuestItemSelectWindow::AddCell(int itemID, int amount) {
  const auto cell = Instantiate<PartsQuestItem>("PartsQuestItem", _itemScrollView->Content());
  cell->Init(itemID, amount, {this, [this, cell, itemID] { TapCell(*cell, itemID); }},
             {this, [this, itemID] { _itemDetail->Show(ItemOf(itemID).description); }},
             {_itemDetail, &HoldDescription::FadeOut});
}

void PartsQuestItemSelectWindow::TapCell(PartsQuestItem& cell, int itemID) {
  if (const Ref<PartsQuestItem> previous = std::exchange(_usePartsItem, nullptr)) {
    previous->SetSelectItemIcon(false);
    _selectItemAction(false);
  }
  const bool isChosen = cell.IsSelect();
  _selectItemID = isChosen ? itemID : -1;
  if (isChosen) _usePartsItem = cell;
  _selectItemAction(isChosen);
  ShowPrompt(isChosen);
}

void PartsQuestItemSelectWindow::ShowPrompt(bool isItemChosen) {
  _selectText->SetText(isItemChosen ? "アイテム対象を選んでください" : "アイテムを選んでください");
  _selectTextBase->SetColor(isItemChosen ? ColorUtils::DarkBlueColor : ColorUtils::DarkOrangeColor);
}

void PartsQuestItemSelectWindow::ScrollBy(int steps) {
  const float shift = static_cast<float>(steps) / static_cast<float>(_itemScrollView->Content().ChildCount());
  const float position = _itemScrollView->NormalizedPosition(Axis::X) + shift;
  _itemScrollView->SetNormalizedPosition(Axis::X, std::clamp(position, 0.0f, 1.0f));
}

}  // namespace VL
