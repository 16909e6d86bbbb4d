/*
 * Lists the master rows of weapons, armor, accessories or enemies in a grid, and draws only those
 * that the model reports as collected. The main tab picks the kind, and a detail tab below it
 * narrows equipment down. SetItem reads both choices and hands rows, a test and a drawing function
 * to ListScrollUpdate, which does the paging, the blanks and the popup for both equipment and
 * enemies. SetData must come first, as the listing asks the model.
 */
#include "home/book/PictureBookView.h"

#include <span>

#include "app/screen/MVPManager.h"
#include "assets/ResourceContents.h"
#include "engine/Ui.h"
#include "home/book/PictureBookModel.h"
#include "home/book/PopupDetailEnemy.h"
#include "inventory/detail/PopupDetailEquipment.h"
#include "inventory/parts/PartsSelectGridIcon.h"
#include "inventory/possession/PartsEquipmentExtendPossession.h"
#include "master/DBManager.h"
#include "player/UserDataManager.h"
#include "ui/EffectButton.h"
#include "ui/paging/PageTurner.h"
#include "ui/scroll/ScrollObjectPool.h"
#include "ui/tabs/PartsTab.h"
#include "ui/tabs/TabData.h"

namespace VL {
namespace {

using enum EItemCategory;
using TabType = PictureBookView::TabType;

constexpr int COLUMNS = 4;
constexpr int DETAIL_TAB_MARGIN = 16;

// One tab of the second row. `weaponCategory` is read for weapons alone, so the other tabs leave
// it at 0.
struct DetailTab {
  const char* label;
  EItemCategory category;
  int weaponCategory = 0;
};
constexpr DetailTab WEAPON_TABS[] = {{"剣", EQUIPMENT_WEAPON, 1},       {"斧", EQUIPMENT_WEAPON, 2},
                                     {"ハンマー", EQUIPMENT_WEAPON, 3}, {"杖", EQUIPMENT_WEAPON, 4},
                                     {"弓", EQUIPMENT_WEAPON, 6},       {"槍", EQUIPMENT_WEAPON, 7}};
constexpr DetailTab ARMOR_TABS[] = {{"防具", EQUIPMENT_ARMOR}, {"アクセサリー", EQUIPMENT_ACCESSORY}};

// Any tab but Weapon yields the armor tabs, so callers deal with Enemy before they ask.
std::span<const DetailTab> DetailTabsOf(TabType tab) {
  if (tab == TabType::Weapon) return WEAPON_TABS;
  return ARMOR_TABS;
}

}  // namespace

void PictureBookView::Bind(Binder& children) {
  children(_tabs[TabType::Weapon], "weaponTab")(_tabs[TabType::Armor], "armorTab")(_tabs[TabType::Enemy], "enemyTab");
  children(_contents, "contents")(_detailTabBase, "detailTabBase")(_partsTab, "detailTabs")(_scrollObjectPool, "grid");
  children(_pages, "pages")(_partsExtendPossession, "possession");
  _pages->turned.Add(this, &PictureBookView::SetItem);
  children.Get<EffectButton>("returnButton").OnClick([] { MVPManager::Inst().ChangeView(EUINames::UIMypage); });
}

void PictureBookView::SetData(const PictureBookModel& model) {
  // Only a reference is kept, and it has to be set before SwitchTab, which leads to calls on the
  // model.
  _model = &model;
  _contents->SetActive(true);
  _scrollObjectPool->Init(PartsSelectGridIcon::SLOT_SIZE, COLUMNS, "PartsSelectGridIcon", true);
  for (const auto& [tab, button] : _tabs) button->Init(0, {this, [this, tab] { SwitchTab(tab); }}, false);
  SwitchTab(TabType::Weapon);
}

// Clears the old detail tabs before new ones are added, or they would pile up with each switch.
// Enemies have no detail tabs and are listed directly.
void PictureBookView::SwitchTab(TabType tab) {
  _selectTab = tab;
  for (const auto& [each, button] : _tabs) button->SetRaised(each == tab);
  _partsTab->ClearTab();
  _detailTabBase->SetActive(tab != TabType::Enemy);
  _partsExtendPossession->SetActive(tab != TabType::Enemy);
  if (tab == TabType::Enemy) return SetItem();

  _partsExtendPossession->Init(DetailTabsOf(tab).front().category);
  SetDetailTab();
}

// Lists nothing itself: the cells are filled by the callback, which stores the chosen index, goes
// back to the first page and then calls SetItem.
void PictureBookView::SetDetailTab() {
  for (const DetailTab& tab : DetailTabsOf(_selectTab)) _partsTab->AddTab(tab.label);
  _partsTab->FitTabsToCount();
  _partsTab->Init(*_detailTabBase, {this, [this](int index) {
                                      _selectedDetailTab = index;
                                      _pages->Rewind();
                                      SetItem();
                                    }});
  _partsTab->UpdateStatus();
  _partsTab->SetStartGrid(DETAIL_TAB_MARGIN);
}

void PictureBookView::SetItem() {
  if (_selectTab == TabType::Enemy) return ListEnemies();

  const DBManager& master = DBManager::Inst();
  // The detail index counts from 1 and the array from 0. With Weapon selected, index 5 reads
  // element 4, which is 弓 with weapon category 6.
  const DetailTab& tab = DetailTabsOf(_selectTab)[_selectedDetailTab - 1];
  switch (tab.category) {
    case EQUIPMENT_ARMOR: return ListEquipment(tab.category, master.GetEquipmentArmor());
    case EQUIPMENT_ACCESSORY: return ListEquipment(tab.category, master.GetEquipmentAccessory());
    default:
      return ListEquipment(tab.category, master.Where<DBNames::m_equipment_weapon>(
                                             {{&StructEquipmentWeapon::category, tab.weaponCategory}}));
  }
}

template <class Row>
void PictureBookView::ListEquipment(EItemCategory category, const std::vector<const Row*>& rows) {
  // The test may capture by reference because it is used up before ListScrollUpdate returns. The
  // drawing function is copied into the cell callback, so it captures `category` by value.
  ListScrollUpdate<PopupDetailEquipment>(
      rows, [&](const Row* row) { return _model->HasEquipment(category, row->id); },
      [category](PartsSelectGridIcon& cell, const Row& row, Action<> openDetail) {
        const auto content = ResourceContents::GetContentData(category, row.id);
        cell.Init_PictureBookItem(content.name, content.spritePath, content.rarity,
                                  UserDataManager::Inst().GetSignData(category, 0, row.id), std::move(openDetail));
      });
}

void PictureBookView::ListEnemies() {
  ListScrollUpdate<PopupDetailEnemy>(
      DBManager::Inst().GetEnemy(), [&](const StructEnemy* row) { return _model->HasEnemy(row->id); },
      [](PartsSelectGridIcon& cell, const StructEnemy& row, Action<> openDetail) {
        cell.Init_PictureBookEnemy(row.name, row.illust_id, row.image_size, std::move(openDetail));
      });
}

// Cuts the current page out of `rows`, notes which of its rows are collected, and gives the pool a
// callback that fills a cell by its index on the page. Blanks keep their place, so the page size,
// not the number of collected rows, sets the number of cells.
template <class Detail, class Row, class IsCollected, class Fill>
void PictureBookView::ListScrollUpdate(const std::vector<const Row*>& rows, IsCollected isCollected, Fill fill) {
  const std::vector<const Row*> page = _pages->PageOf(rows);
  std::vector<const Row*> collected;
  std::ranges::copy_if(page, std::back_inserter(collected), isCollected);

  // Page and collected rows are captured as copies, so the callback does not depend on the locals
  // of this call.
  const auto fillCell = [this, page, collected, fill](Node& node, int index) {
    PartsSelectGridIcon& cell = *node.GetComponent<PartsSelectGridIcon>();
    const auto found = std::ranges::find(collected, page[index]);
    if (found == collected.end()) return cell.InitEmptyIcon();

    // The popup gets only the collected rows of this page, so its neighbours skip the blanks. If B
    // and D are collected on a page of A, B, C and D, the cell at index 3 opens D at position 1 of
    // {B, D}.
    fill(cell, **found, Action<>(this, [collected, position = static_cast<int>(found - collected.begin())] {
           const Ref<Detail> popup = Detail::Create();
           popup->Init(collected, position);
           popup->CallOpenPopup();
         }));
  };
  _scrollObjectPool->UpdateScrollData(static_cast<int>(page.size()), {this, fillCell}, true);
}

}  // namespace VL
