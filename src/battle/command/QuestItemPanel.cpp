/*
 * Fills a horizontal scroll view with a cell for each item id and keeps one of them at most as the
 * choice. SlideIn stores the listener and rebuilds the cells; a tap then runs through TapCell,
 * which updates the chosen cell and id and tells the listener. The derived class collects the id
 * with TakeChoice and may still use _usePartsItem until then.
 */
#include "battle/command/QuestItemPanel.h"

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

constexpr size_t VISIBLE_CELLS = 5;
constexpr float SLIDE_TIME = 0.2f;

const StructItem& ItemOf(int itemID) { return RequiredRow(DBManager::Inst().GetItem_ID(itemID), "m_item", itemID); }

}  // namespace

void QuestItemPanel::Bind(Binder& children) {
  children(_window, "window")(_backButton, "backButton")(_nextButton, "nextButton")(_itemScrollView, "itemScrollView");
  children(_itemDetail, "itemDetail")(_selectTextBase, "selectTextBase")(_selectText, "selectText");
  children(_noItems, "noItems");
  _backButton->OnClick(this, [this] { ScrollBy(-1); });
  _nextButton->OnClick(this, [this] { ScrollBy(1); });
}

void QuestItemPanel::SlideIn(const OrderedMap<int, int>& amounts, Action<bool> selectItemAction) {
  _selectItemAction = std::move(selectItemAction);
  _noItems->SetActive(amounts.empty());
  // Five cells leave the arrows hidden and the row fixed; a sixth turns both on.
  const bool scrolls = amounts.size() > VISIBLE_CELLS;
  _backButton->SetActive(scrolls);
  _nextButton->SetActive(scrolls);
  _itemScrollView->SetCanScroll(Axis::X, scrolls);

  _itemScrollView->Content().DestroyChildren();
  for (const auto& [itemID, amount] : amounts) AddCell(itemID, amount);
  ShowPrompt(false);
  _itemDetail->Hide();

  SetActive(true);
  // A row that cannot be dragged could not be brought back from an offset left by an earlier,
  // longer list.
  if (!scrolls) _itemScrollView->ScrollToLeft();
  // Stops a slide out that is still under way, whose completion would hide the panel that has just
  // been opened.
  Tween::KillMotion(_window);
  Tween::MoveY(_window, _window->Height(), SLIDE_TIME);
}

void QuestItemPanel::SlideOut() {
  if (!IsActive()) return;
  Tween::KillMotion(_window);
  Tween::MoveY(_window, 0, SLIDE_TIME).OnComplete(this, [this] { SetActive(false); });
}

int QuestItemPanel::TakeChoice() {
  // An id of -1 means no choice and has no item row to look up.
  if (_selectItemID > 0) Log("item : " + ItemOf(_selectItemID).name);
  _usePartsItem = nullptr;
  return _selectItemID;
}

void QuestItemPanel::SetItemDescription(bool isActive, std::string_view detailText) {
  isActive ? _itemDetail->Show(detailText) : _itemDetail->FadeOut();
}

Vec2 QuestItemPanel::GetWindowSizeDelta() const { return _window->Size(); }

void QuestItemPanel::AddCell(int itemID, int amount) {
  const auto cell = Instantiate<PartsQuestItem>("PartsQuestItem", _itemScrollView->Content());
  cell->Init(itemID, amount, {this, [this, cell, itemID] { TapCell(*cell, itemID); }},
             {this, [this, itemID] { SetItemDescription(true, ItemOf(itemID).description); }},
             {this, [this] { SetItemDescription(false, {}); }});
}

void QuestItemPanel::TapCell(PartsQuestItem& cell, int itemID) {
  // The previous cell is unmarked before IsSelect is read below, which matters when the same cell
  // is tapped again. Going from one item to another, the listener hears false and then true.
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

void QuestItemPanel::ShowPrompt(bool isItemChosen) {
  _selectText->SetText(isItemChosen ? "アイテム対象を選んでください" : "アイテムを選んでください");
  _selectTextBase->SetColor(isItemChosen ? ColorUtils::DarkBlueColor : ColorUtils::DarkOrangeColor);
}

void QuestItemPanel::ScrollBy(int steps) {
  // One tap moves by one cell's share of the row, so 8 cells give steps of 0.125, and the clamp
  // stops the row at its ends. The arrows are hidden for an empty list, which keeps the divisor
  // above zero.
  const float shift = static_cast<float>(steps) / static_cast<float>(_itemScrollView->Content().ChildCount());
  const float position = _itemScrollView->NormalizedPosition(Axis::X) + shift;
  _itemScrollView->SetNormalizedPosition(Axis::X, std::clamp(position, 0.0f, 1.0f));
}

}  // namespace VL
