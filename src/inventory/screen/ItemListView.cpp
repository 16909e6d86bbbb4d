/*
 * Shows one category of the inventory as pages of icons. SetData resets the shelf, page and
 * sorting, builds the tabs and ends in Sort, which reorders the model's list and redraws through
 * TurnTo. Tabs, page buttons and sort buttons all end in TurnTo too, which reads the entries
 * afresh from the model, so the view holds no copy that could go stale. The shelf says which part
 * of the inventory those entries come from.
 */
#include "inventory/screen/ItemListView.h"

#include <algorithm>

#include "app/screen/MVPManager.h"
#include "character/sort/PartsSortButton.h"
#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "inventory/detail/PopupDetailEquipment.h"
#include "inventory/parts/PartsSelectGridIcon.h"
#include "inventory/possession/PartsEquipmentExtendPossession.h"
#include "ui/EffectButton.h"
#include "ui/PopupCommonSort.h"
#include "ui/scroll/ScrollObjectPool.h"
#include "ui/tabs/PartsTab.h"

namespace VL {
namespace {

using enum EItemCategory;
using SortType = ItemListModel::SortType;

constexpr int ITEMS_PER_PAGE = 20;
constexpr int COLUMNS = 4;
constexpr int TAB_MARGIN = 16;
constexpr char UNSORTED_CAPTION[] = "並び替え";

struct ListLayout {
  struct Tab {
    const char* caption;
    ItemListModel::Shelf shelf;
  };

  /// Null keeps the title that shows.
  const char* title;
  /// In the order of `SortType`.
  std::vector<std::string> sortTexts;
  std::vector<Tab> tabs;
};

// Armour and accessories share one layout, as do items and materials, so either category of a pair
// gets the same title and tabs. The weapon tabs keep the same category and differ by weapon type.
ListLayout LayoutOf(EItemCategory category) {
  using enum EWeaponType;
  const std::vector<std::string> byDate{"入手順"};
  const std::vector<std::string> byDateOrRarity{"入手順", "レアリティ"};
  switch (category) {
    case EQUIPMENT_WEAPON:
      return {"武器",
              byDateOrRarity,
              {{"剣", {category, SWORD}},
               {"斧", {category, AX}},
               {"ハンマー", {category, HAMMER}},
               {"杖", {category, CANE}},
               {"弓", {category, BOW}},
               {"槍", {category, SPEAR}}}};
    case EQUIPMENT_ARMOR:
    case EQUIPMENT_ACCESSORY:
      return {"防具", byDateOrRarity, {{"防具", {EQUIPMENT_ARMOR}}, {"アクセサリー", {EQUIPMENT_ACCESSORY}}}};
    case EQUIPMENT_SIGN: return {"刻印", byDateOrRarity, {}};
    case IMPORTANT_ITEM: return {"だいじなもの", byDate, {}};
    case NORMAL_ITEM:
    case MATERIAL:
      return {"アイテム",
              category == MATERIAL ? byDateOrRarity : byDate,
              {{"アイテム", {NORMAL_ITEM}}, {"素材", {MATERIAL}}}};
    default: return {nullptr, byDateOrRarity, {}};
  }
}

}  // namespace

void ItemListView::Bind(Binder& children) {
  children(_titleText, "title/label")(_partsTab, "tabs")(_partsSortButton, "sort")(_scrollObjectPool, "grid");
  children(_prevButton, "prevButton")(_nextButton, "nextButton")(_partsExtendPossession, "possession");
  children(_noItems, "noItems");
  // The page may fall outside the range here, because TurnTo clamps it.
  _prevButton->OnClick(this, [this] { TurnTo(_currentPage - 1); });
  _nextButton->OnClick(this, [this] { TurnTo(_currentPage + 1); });
  children.Get<EffectButton>("returnButton").OnClick(this, [] {
    MVPManager::Inst().ChangeView(TransitionType::Slide, EUINames::UIItemTop);
  });
}

void ItemListView::SetData(ItemListModel& model) {
  _model = model;
  // The weapon type stays INVALID, so until a tab narrows the shelf it stands for the whole list
  // of the category.
  _shelf = {model.Category()};
  _currentPage = 1;
  _scrollObjectPool->Init(PartsSelectGridIcon::SLOT_SIZE, COLUMNS, "PartsSelectGridIcon", true);
  if (const char* title = LayoutOf(model.Category()).title) _titleText->SetText(title);
  _partsExtendPossession->SetActive(PopupDetailEquipment::CanDisplayDetailType(model.Category()));
  _partsExtendPossession->Init(model.Category());
  // This must come before Sort, which uses the sort type and direction that are reset here.
  SetUpSorting();
  CreateTab();
  Sort();
}

void ItemListView::CreateTab() {
  _partsTab->ClearTab();
  _shelfOfTab.clear();
  // AddTab's return value is the key under which the tab's callback finds its shelf again. The map
  // is cleared together with the tabs, so no key of an earlier visit remains.
  for (const auto& tab : LayoutOf(_model->Category()).tabs) _shelfOfTab[_partsTab->AddTab(tab.caption)] = tab.shelf;

  Node& tabBase = *_partsTab->GetNode().Parent();
  // A category without tabs hides the whole tab bar, and its shelf stays as SetData set it.
  tabBase.SetActive(!_shelfOfTab.empty());
  if (_shelfOfTab.empty()) return;
  _partsTab->FitTabsToCount();
  _partsTab->Init(tabBase, {this, [this](int tab) {
                              _shelf = _shelfOfTab.at(tab);
                              // Another tab may have fewer pages, so it starts from the first.
                              TurnTo(1);
                            }});
  _partsTab->SetStartGrid(TAB_MARGIN);
}

void ItemListView::SetUpSorting() {
  _sortType = SortType::NONE;
  _isAscendingOrder = false;
  _partsSortButton->Init(UNSORTED_CAPTION);

  const std::vector<std::string> texts = LayoutOf(_model->Category()).sortTexts;
  const Ref<PopupCommonSort> popup = PopupCommonSort::Create();
  const auto choose = [this, popup, texts](int key) {
    // The key serves both as the SortType value and as the index of the caption, so the two orders
    // must match.
    _sortType = static_cast<SortType>(key);
    Sort();
    popup->CallClosePopup();
    _partsSortButton->Init(texts.at(key));
  };
  popup->Init({ToInt(SortType::CREATE_AT), ToInt(SortType::RARE), ToInt(SortType::NONE)}, texts, {this, choose});
  _partsSortButton->SetSortButton({popup, [popup] { popup->CallOpenPopup(); }});

  // The new direction is returned to the button, and the list is already redrawn by then.
  const auto reverse = [this] {
    _isAscendingOrder = !_isAscendingOrder;
    Sort();
    return _isAscendingOrder;
  };
  _partsSortButton->SetOrderButton(_isAscendingOrder, {this, reverse});
}

void ItemListView::Sort() {
  // This sorts the whole category, not just the open tab. The weapon tabs filter one list, so they
  // all follow the new order.
  _model->Sort(_shelf.category, _sortType, _isAscendingOrder);
  TurnTo(_currentPage);
}

void ItemListView::TurnTo(int page) {
  const std::vector<ItemData> entries = _model->EntriesOn(_shelf);
  const int count = static_cast<int>(entries.size());
  // Rounds up: 41 entries give (41 + 19) / 20 = 3 pages. An empty list still counts as one page,
  // which keeps the clamp below valid.
  const int maxPage = std::max(1, (count + ITEMS_PER_PAGE - 1) / ITEMS_PER_PAGE);
  _currentPage = std::clamp(page, 1, maxPage);
  _prevButton->SetInteractable(_currentPage > 1);
  _nextButton->SetInteractable(_currentPage < maxPage);

  // With 41 entries, page 3 takes the range from 40 to min(60, 41) = 41, a single icon.
  const std::vector<ItemData> shown(entries.begin() + (_currentPage - 1) * ITEMS_PER_PAGE,
                                    entries.begin() + std::min(_currentPage * ITEMS_PER_PAGE, count));
  // The page is captured by value, so the pool can still fill cells after this call has returned.
  // The index counts within the page, not within the whole list.
  const auto fill = [shown](Node& cell, int index) {
    cell.GetComponent<PartsSelectGridIcon>()->Init_ItemListIcon(shown, index);
  };
  _scrollObjectPool->UpdateScrollData(static_cast<int>(shown.size()), {this, fill}, true);
  _noItems->SetActive(count == 0);
}

}  // namespace VL
