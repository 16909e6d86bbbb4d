/*
 * Shows the player's weapons or armour as a paged, sortable grid with tabs, and opens either the
 * rune popup or the upgrade popup for the tapped piece. The rows come from a getter given to Init;
 * UpdateInitView fetches them anew, sorts them and redraws, and both popups call it when they have
 * changed something. SetTab picks the tab and SetItem filters, cuts out one page and fills the
 * cells. The page, tab, category and sort settings live in the members, so a refresh keeps the
 * player's place.
 */
#include "town/smith/PopupTownSelectGrid.h"

#include <algorithm>

#include "assets/AssetPaths.h"
#include "base/JP.h"
#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "inventory/parts/PartsSelectGridIcon.h"
#include "inventory/possession/PartsEquipmentExtendPossession.h"
#include "master/DBManager.h"
#include "player/UserDataManager.h"
#include "town/smith/PopupTownEquipmentMakeSelect.h"
#include "town/smith/PopupTownSelectSign.h"
#include "ui/EffectButton.h"
#include "ui/PopupCommonSort.h"
#include "ui/PopupHelpWindow.h"
#include "ui/scroll/ScrollObjectPool.h"
#include "ui/tabs/PartsTab.h"

namespace VL {
namespace {

using enum EItemCategory;

const RegisterComponent<PopupTownSelectGrid> REGISTRATION("PopupTownSelectGrid");

// Indexed by the SortType number that the sort popup returns, so the order has to match that enum.
const std::vector<std::string> SortCategory = {"入手順", "レアリティ"};
constexpr Vec2 ScrollItemSize = {185, 290};
constexpr int COLUMNS = 4;
constexpr const char* SIGN_HELP = "刻印について";

// Weapons and armour have separate ids, so the link must match in kind as well as in id. The first
// match decides. The name is empty if nobody wears the piece or a master row is missing.
std::string WearerName(const shop_stocks& stock) {
  const int type =
      ToInt(TownTopUtils::GetEItemCategoryToEEquipmentType(static_cast<EItemCategory>(stock.resource_type)));
  for (const auto& link : UserDataManager::Inst()._user_character_equipment) {
    if (link->category != type || link->user_equipment_id != stock.id) continue;
    const StructCharacter* character = DBManager::Inst().GetCharacter_ID(link->character_id);
    const StructIllust* illust = character ? DBManager::Inst().GetIllust_ID(character->illust_id) : nullptr;
    return illust ? std::string(illust->name) : "";
  }
  return "";
}

}  // namespace

void PopupTownSelectGrid::Bind(Binder& children) {
  children(_helpButton, "helpButton")(_scrollInfoBase, "info")(_scrollInfoText, "infoText");
  children(_sortButton, "sortButton")(_orderButton, "orderButton")(_scrollObjectPool, "grid")(_tabBase, "tabBase");
  children(_backButton, "backButton")(_prevButton, "prevButton")(_nextButton, "nextButton");
  children(_extendPossessionParent, "possessionBase");
}

void PopupTownSelectGrid::Init(std::string_view title, TownShopPage pageID, ETownDate eTownDate,
                               EItemCategory itemCategory, std::string_view infoText, ItemDataGetter getTownItemDic) {
  PopupBaseFullScreen::Init(WINDOW_TYPE::Normal);
  // The page kind decides three things: whether the help button shows, whether the help opens by
  // itself, and which popup a tap on a cell opens.
  const bool isSign = pageID == TownShopPage::SIGN;
  _helpButton->SetActive(isSign);
  _helpButton->SetOnClick(this, [] { PopupHelpWindow::Open(TUTORIAL_PAGE::TOWN_SIGN, SIGN_HELP, true); });

  _maxPage = _currentPage = 1;
  _scrollObjectPool->Init(ScrollItemSize, COLUMNS, "PartsSelectGridIcon", true);
  _prevButton->SetInteractable(false);
  _nextButton->SetInteractable(false);
  _pageID = pageID;
  _itemCategory = itemCategory;
  _eTownDate = eTownDate;
  // The getter is stored first because every later refresh calls it again.
  _getTownItemDic = std::move(getTownItemDic);
  _townItemDic = _getTownItemDic();
  SetTitle(title);
  _scrollInfoBase->SetActive(!infoText.empty());
  _scrollInfoText->SetText(infoText);

  _isAscendingOrder = true;
  _sortType = SortType::NONE;
  Sort(_sortType, _isAscendingOrder);
  _sortPopup = PopupCommonSort::Create();
  _sortPopup->Init({ToInt(SortType::CREATE_AT), ToInt(SortType::RARE), ToInt(SortType::NONE)}, SortCategory,
                   {this, [this](int choice) {
                      _sortType = static_cast<SortType>(choice);
                      UpdateInitView();
                      _sortPopup->CallClosePopup();
                      if (choice >= 0 && choice < std::ssize(SortCategory)) _sortButton->SetLabel(SortCategory[choice]);
                    }});
  _sortButton->SetOnClick(this, [this] { _sortPopup->CallOpenPopup(); });
  _orderButton->SetLabel(_isAscendingOrder ? "▲" : "▼");
  _orderButton->SetOnClick(this, [this] {
    _isAscendingOrder = !_isAscendingOrder;
    _orderButton->SetLabel(_isAscendingOrder ? "▲" : "▼");
    UpdateInitView();
  });
  _sortButton->SetActive(true);
  _orderButton->SetActive(true);
  // Both page buttons keep the number between 1 and _maxPage, and SetItem clamps it once more
  // against the rows it finds.
  _prevButton->SetOnClick(this, [this] {
    _currentPage = std::max(1, _currentPage - 1);
    SetItem(_currentPage);
  });
  _nextButton->SetOnClick(this, [this] {
    _currentPage = std::min(_currentPage + 1, _maxPage);
    SetItem(_currentPage);
  });

  // The tab bar is created once and reused if Init runs again. Its tabs and the map from tab index
  // to value are cleared together, since old indices would point at the wrong values.
  if (!_partsTab) _partsTab = Instantiate<PartsTab>("PartsTab", *_tabBase);
  _partsTab->ClearTab();
  _arTabType.clear();
  _extendPossessionParent->DestroyChildren();
  const bool isArmor = itemCategory == EQUIPMENT_ARMOR;
  Instantiate<PartsEquipmentExtendPossession>("PartsEquipmentExtendPossession", *_extendPossessionParent)
      ->Init(isArmor ? EEquipmentType::ARMOR : EEquipmentType::WEAPON);
  if (isArmor) {
    // The map's value depends on the page: an item category for armour, a weapon kind for weapons.
    // SetItem reads it back accordingly.
    _arTabType[_partsTab->AddTab("", AssetPaths::GetEquipmentIcon(EQUIPMENT_ARMOR))] = ToInt(EQUIPMENT_ARMOR);
  } else {
    using enum EWeaponType;
    for (const EWeaponType kind : {SWORD, AX, HAMMER, CANE, BOW, SPEAR}) {
      _arTabType[_partsTab->AddTab("", AssetPaths::GetEquipmentIcon(kind))] = ToInt(kind);
    }
  }
  // Init does not fill the grid itself; the cells are drawn when the tab bar calls SetTab.
  _partsTab->Init(*_tabBase, {this, &PopupTownSelectGrid::SetTab}, 1, 30, 120);
  _partsTab->SetStartGrid(16);
  _backButton->SetOnClick(this, [this] { CloseAndDestroy(); });
}

void PopupTownSelectGrid::CallOpenPopup(Action<> openCompleteAction) {
  PopupBaseFullScreen::CallOpenPopup(std::move(openCompleteAction));
  // The rune help opens by itself only as long as it has not been read; the help button opens it
  // at any time.
  if (_pageID == TownShopPage::SIGN && !PopupHelpWindow::IsAlreadyRead(TUTORIAL_PAGE::TOWN_SIGN)) {
    PopupHelpWindow::Open(TUTORIAL_PAGE::TOWN_SIGN, SIGN_HELP, false);
  }
}

// Passing the current tab back to SetTab keeps the page, and SetItem lowers it if the list has
// become shorter.
void PopupTownSelectGrid::UpdateInitView() {
  _townItemDic = _getTownItemDic();
  Sort(_sortType, _isAscendingOrder);
  SetTab(_selectedTab);
}

// Sorts the rows of the current category in place, by rarity for RARE and by begin_at for any
// other type. The id breaks ties, and descending order swaps the whole comparison, so ids turn
// round too: two pieces of rarity 3 with ids 7 and 20 come as 7, 20 ascending and 20, 7
// descending.
void PopupTownSelectGrid::Sort(SortType sortType, bool isAscendingOrder) {
  TownItems* rows = _townItemDic.Find(_itemCategory);
  if (!rows) return;
  const auto ordered = [isAscendingOrder](auto key) {
    return [key, isAscendingOrder](const TownItemPtr& a, const TownItemPtr& b) {
      return isAscendingOrder ? key(*a) < key(*b) : key(*b) < key(*a);
    };
  };
  if (sortType == SortType::RARE) {
    std::ranges::stable_sort(
        *rows, ordered([](const TonwItemData& row) { return std::pair(row.RARITY, row.SHOP_STOCK->id); }));
  } else {
    std::ranges::stable_sort(*rows, ordered([](const TonwItemData& row) {
      return std::pair(row.SHOP_STOCK->begin_at, row.SHOP_STOCK->id);
    }));
  }
}

// Only a change of tab goes back to page 1; the same index just redraws the current page.
void PopupTownSelectGrid::SetTab(int index) {
  if (index != _selectedTab) {
    _selectedTab = index;
    _maxPage = _currentPage = 1;
  }
  SetItem(_currentPage);
}

void PopupTownSelectGrid::SetItem(int pageIndex) {
  TownItems entries;
  // Weapons share one list and are filtered here by the kind in their master row; a weapon without
  // a row is left out. For armour the tab's value is itself the category, and it also becomes the
  // one that Sort works on.
  const int tabValue = _arTabType.contains(_selectedTab) ? _arTabType.at(_selectedTab) : 0;
  if (_itemCategory == EQUIPMENT_WEAPON) {
    if (const TownItems* weapons = _townItemDic.Find(EQUIPMENT_WEAPON)) {
      for (const TownItemPtr& entry : *weapons) {
        const StructEquipmentWeapon* row = DBManager::Inst().GetEquipmentWeapon_ID(entry->SHOP_STOCK->resource_id);
        if (row && row->category == tabValue) entries.push_back(entry);
      }
    }
  } else {
    _itemCategory = static_cast<EItemCategory>(tabValue);
    if (const TownItems* armor = _townItemDic.Find(_itemCategory)) entries = *armor;
  }
  const int count = static_cast<int>(entries.size());
  // Rounds up, so ItemNum + 1 entries make 2 * ItemNum / ItemNum = 2 pages. An empty list still
  // counts as one page, which keeps the clamp below valid.
  _maxPage = std::max(1, (count + ItemNum - 1) / ItemNum);
  _currentPage = std::clamp(pageIndex, 1, _maxPage);
  ShowPageButtons();
  const int first = (_currentPage - 1) * ItemNum;
  // The clamped page keeps `first` within the list, and the minimum stops a part-filled last page
  // at its end. The callback holds its own copy of the page, because `entries` is gone once this
  // method returns.
  const TownItems page(entries.begin() + first, entries.begin() + std::min(_currentPage * ItemNum, count));
  _scrollObjectPool->UpdateScrollData(static_cast<int>(page.size()),
                                      {this, [this, page](Node& cell, int index) { FillCell(cell, page[index]); }},
                                      true);
}

// Needs _currentPage and _maxPage to be settled first; with a single page both buttons are off.
void PopupTownSelectGrid::ShowPageButtons() {
  _prevButton->SetInteractable(_currentPage > 1);
  _nextButton->SetInteractable(_currentPage < _maxPage);
}

void PopupTownSelectGrid::FillCell(Node& cell, const TownItemPtr& entry) {
  const auto category = static_cast<EItemCategory>(entry->SHOP_STOCK->resource_type);
  std::vector<API::EventTownBlackSmithIndex::equipment> targets;
  // Upgrade targets are looked up by the owned piece's id, and only on the upgrade page. A piece
  // without an entry keeps an empty list, so its popup opens without rows.
  if (_pageID == TownShopPage::EQUIPMENT) {
    const auto& smith = TownTopParam::Inst().BlackSmithIndexData;
    const auto& upgrades =
        category == EQUIPMENT_WEAPON ? smith.upgrade_weapon_by_user_weapon_id : smith.upgrade_armor_by_user_armor_id;
    if (const auto found = upgrades.find(entry->SHOP_STOCK->id);
        found != upgrades.end() && (category == EQUIPMENT_WEAPON || category == EQUIPMENT_ARMOR)) {
      targets = found->second;
    }
  }
  const bool isSign = _pageID == TownShopPage::SIGN;
  const Ref<PartsSelectGridIcon> icon = cell.GetComponent<PartsSelectGridIcon>();
  // The targets are captured by value: a finished upgrade erases the old piece's entry from the
  // smith's data, and a reference into it would be left dangling.
  icon->Init_TownIcon(category, *entry, WearerName(*entry->SHOP_STOCK),
                      {this, [this, isSign, category, entry, targets] {
                         if (isSign) {
                           const auto popup = PopupTownSelectSign::Create();
                           popup->Init(category, entry,
                                       {this, [this](const EquipmentSignDataParam&) { UpdateInitView(); }});
                           popup->CallOpenPopup();
                         } else {
                           const auto popup = PopupTownEquipmentMakeSelect::Create();
                           popup->Init(JP::TownTop_EquipmentTitle, category, _eTownDate, entry, targets,
                                       {this, &PopupTownSelectGrid::UpdateInitView});
                           popup->CallOpenPopup();
                         }
                       }});
  cell.SetActive(true);
}

}  // namespace VL
