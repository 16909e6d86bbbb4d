/*
 * Runs the town's full-screen buy, sell and trade lists. One `Init` serves pages in gold and the
 * other pages in medals; each sets its own currency callbacks, and `InitInner` does what they
 * share. `_itemDataDic` holds the rows by category, `SetTab` picks those on show, and `SetItem`
 * puts them on reused cards. A changed counter goes to `OnNumberChanged`, which keeps
 * `_selectItemDataDic` across the tabs and updates totals and buttons. `OpenConfirm` hands that
 * selection on, and `Refresh` fetches the rows again after the server's reply.
 */
#include "town/list/PopupTownSelectHorizontal.h"

#include <fmt/format.h>

#include <algorithm>

#include "assets/AssetPaths.h"
#include "base/JP.h"
#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "inventory/detail/PopupDetailEquipment.h"
#include "inventory/parts/PartsSelectHorizontalCheckIcon.h"
#include "inventory/possession/PartsEquipmentExtendPossession.h"
#include "master/DBManager.h"
#include "player/UserDataManager.h"
#include "town/list/PartsTownSelectHorizontalIcon.h"
#include "town/list/PopupTownConfirmBuyAndSell.h"
#include "town/panels/PartsTownNextCharacterData.h"
#include "town/panels/PartsTownNextEquipmentData.h"
#include "town/panels/PartsTownNextItemData.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"
#include "ui/PopupCommonSort.h"
#include "ui/tabs/PartsTab.h"

namespace VL {
namespace {

using enum EItemCategory;
using enum TownShopPage;

const RegisterComponent<PopupTownSelectHorizontal> REGISTRATION("PopupTownSelectHorizontal");

// The sort popup's choice serves both as a `SortType` and as an index here, so the values of
// `CREATE_AT` and `RARE` have to match the places of their labels.
const std::vector<std::string> SortCategory = {"入手順", "レアリティ"};
constexpr float PANEL_FADE = 0.2f;
// Lets `ListOf` return a reference even when a category has no rows.
const TownItems NO_ROWS;

bool IsEquipment(int type) {
  return type == ToInt(EQUIPMENT_WEAPON) || type == ToInt(EQUIPMENT_ARMOR) || type == ToInt(EQUIPMENT_ACCESSORY);
}

/// `SELECT_AMOUNT` over the selection, of what passes `counts`.
template <class Counts>
int SumOf(const std::map<int, TownItems>& selection, Counts counts) {
  // Adds up amounts and not rows: two rows with 3 and 1 chosen give 4.
  int sum = 0;
  for (const auto& [key, rows] : selection) {
    for (const TownItemPtr& row : rows) {
      if (counts(*row)) sum += row->SELECT_AMOUNT;
    }
  }
  return sum;
}

}  // namespace

void PopupTownSelectHorizontal::Bind(Binder& children) {
  children(_nextItemContent, "nextItemContent")(_selectCnt, "selectCnt")(_sortButton, "sortButton");
  children(_orderButton, "orderButton")(_scrollContent, "scrollContent")(_noDataText, "noDataText");
  children(_tabBase, "tabBase")(_selectPriceText, "selectPriceText")(_leftPossessionBase, "leftPossessionBase");
  children(_rightPossessionBase, "rightPossessionBase")(_decideButton, "decideButton")(_backButton, "backButton");
}

// Opens a page that pays or earns gold. Both callbacks must be set before `InitInner`, which calls
// them on its way. The tabs come after it, since `CreateTab` goes by the `_itemCategory` stored
// there. Materials for sale are a single list and get no tabs.
void PopupTownSelectHorizontal::Init(std::string_view title, TownShopPage shopPage, EItemCategory itemCategory,
                                     ETownDate eTownDate, ItemDataGetter getItemDataDicAction) {
  PopupBaseFullScreen::Init(WINDOW_TYPE::Normal);
  tradeMedalID = 0;
  _townDate = eTownDate;
  _getItemDataDic = std::move(getItemDataDicAction);
  SetCurrencyValue = [this] { _nowCurrencyValue = UserDataManager::Inst()._user_status->GetGold(0); };
  SetTotalValueText = [this] { SetCoinText(); };
  InitInner(title, shopPage, MONEY, itemCategory, _getItemDataDic());
  _backButton->SetOnClick(this, [this] { CloseAndDestroy(); });
  if (shopPage == SELL_MATERIAL) {
    SetItem(ListOf(MATERIAL));
  } else {
    CreateTab();
  }
  _decideButton->SetOnClick(this, &PopupTownSelectHorizontal::OpenConfirm);
}

// Opens the trade page, which pays in one kind of medal. Its rows are read from the INVALID entry
// and shown without tabs, and the category passed in is not used.
void PopupTownSelectHorizontal::Init(std::string_view title, int medalID, int tradeShopTopID, TownShopPage shopPage,
                                     EItemCategory, ETownDate eTownDate, ItemDataGetter getItemDataDicAction,
                                     Action<> medalUpdateAction) {
  PopupBaseFullScreen::Init(WINDOW_TYPE::Normal);
  tradeMedalID = medalID;
  _tradeShopTopID = tradeShopTopID;
  _townDate = eTownDate;
  _getItemDataDic = std::move(getItemDataDicAction);
  _medalUpdateAction = std::move(medalUpdateAction);
  SetCurrencyValue = [this] {
    // A medal without an entry is one that the player does not hold, so the value starts from 0
    // and does not keep an older one.
    _nowCurrencyValue = 0;
    const auto& medals = TownTopParam::Inst().UserItemMedal;
    const auto held = std::ranges::find(medals, tradeMedalID, &API::user_item_medal::medal_id);
    if (held != medals.end()) _nowCurrencyValue = held->amount;
  };
  SetTotalValueText = [this] { SetMedalText(); };
  InitInner(title, shopPage, MEDAL, INVALID, _getItemDataDic());
  _backButton->SetOnClick(this, [this] {
    // Runs before the popup closes, since the callback is a member of it.
    _medalUpdateAction();
    CloseAndDestroy();
  });
  SetItem(ListOf(INVALID));
  _decideButton->SetOnClick(this, [this] {
    if (!_selectItemDataDic.empty()) OpenConfirm();
  });
}

void PopupTownSelectHorizontal::InitInner(std::string_view title, TownShopPage shopPage, EItemCategory useItemCategory,
                                          EItemCategory itemCategory, TownTopParam::ItemDataDic itemDataDic) {
  const auto makeDisplay = [](Node& base) {
    base.DestroyChildren();
    return Instantiate<PartsEquipmentExtendPossession>("PartsEquipmentExtendPossession", base);
  };
  // INVALID stands for a page of mixed goods, so weapons and armor each get a display. A weapon or
  // armor page needs the right one alone, and the other categories leave both bases as they are.
  if (itemCategory == INVALID) {
    _leftPossessionBase->SetActive(true);
    _rightPossessionBase->SetActive(true);
    (_partsLeftExtendPossession = makeDisplay(*_leftPossessionBase))->Init(EQUIPMENT_WEAPON);
    (_partsRightExtendPossession = makeDisplay(*_rightPossessionBase))->Init(EQUIPMENT_ARMOR);
  } else if (itemCategory == EQUIPMENT_WEAPON || itemCategory == EQUIPMENT_ARMOR) {
    _leftPossessionBase->SetActive(false);
    _rightPossessionBase->SetActive(true);
    (_partsRightExtendPossession = makeDisplay(*_rightPossessionBase))->Init(itemCategory);
  }

  _selectItemDataDic.clear();
  _shopPage = shopPage;
  _useItemCategory = useItemCategory;
  // The two start out alike, but `SetTab` moves `_itemCategory` on to the list of the chosen tab,
  // while `_pageCategory` goes on telling what the page was opened for.
  _itemCategory = _pageCategory = itemCategory;
  _itemDataDic = std::move(itemDataDic);
  SetTotalValueText();
  _selectCnt->SetText(fmt::format("{} 0/{}", JP::SelectNumText, MaxSelectCnt));
  SetTitle(title);
  _selectIconList.clear();
  _selectCheckIconList.clear();

  _nextItemContent->DestroyChildren();
  _nextEquipmentData = Instantiate<PartsTownNextEquipmentData>("PartsTownNextEquipmentData", *_nextItemContent);
  _nextEquipmentItemData = Instantiate<PartsTownNextItemData>("PartsTownNextItemData", *_nextItemContent);
  _nextCharacterItemData = Instantiate<PartsTownNextCharacterData>("PartsTownNextCharacterData", *_nextItemContent);
  _nextEquipmentData->SetFadeActive(false, 0);
  _nextEquipmentItemData->SetFadeActive(false, 0);
  _nextCharacterItemData->SetFadeActive(false, 0);
  _nextEquipmentData->GetNode().SetActive(false);

  _decideButton->SetInteractable(false);
  _isAscendingOrder = true;
  _sortType = SortType::NONE;
  // `Sort` changes the order of the data only. `UpdateInitView` then fills the cards from it, so
  // the sort has to come first, as in the handlers below.
  Sort(SortType::NONE, true);
  UpdateInitView();

  if (!IsSellPage()) {
    _decideButton->SetLabel(shopPage == TRADE ? JP::TownTop_TradeTitle_JP : JP::TownTop_BuyTitle_JP);
    Sort(SortType::NONE, _isAscendingOrder);
    _sortButton->SetActive(false);
    _orderButton->SetActive(false);
    // Pages that buy or trade keep the shop's own order, so they end here without a sort popup.
    return;
  }
  _sortPopup = PopupCommonSort::Create();
  _sortPopup->Init({ToInt(SortType::CREATE_AT), ToInt(SortType::RARE), ToInt(SortType::NONE)}, SortCategory,
                   {this, [this](int choice) {
                      _sortType = static_cast<SortType>(choice);
                      Sort(_sortType, _isAscendingOrder);
                      UpdateInitView();
                      _sortPopup->CallClosePopup();
                      // A choice beyond the labels has still been applied as a sort; the button
                      // then keeps the label it had.
                      if (choice >= 0 && choice < std::ssize(SortCategory)) _sortButton->SetLabel(SortCategory[choice]);
                    }});
  _sortButton->SetOnClick(this, [this] { _sortPopup->CallOpenPopup(); });
  _orderButton->SetOnClick(this, [this] {
    _isAscendingOrder = !_isAscendingOrder;
    ShowOrder();
    Sort(_sortType, _isAscendingOrder);
    UpdateInitView();
  });
  ShowOrder();
  _sortButton->SetActive(true);
  _orderButton->SetActive(true);
  _decideButton->SetLabel(JP::TownTop_SellTitle_JP);
}

void PopupTownSelectHorizontal::ShowOrder() { _orderButton->SetLabel(_isAscendingOrder ? "▲" : "▼"); }

bool PopupTownSelectHorizontal::IsSellPage() const { return _shopPage == SELL || _shopPage == SELL_MATERIAL; }
bool PopupTownSelectHorizontal::IsWeaponPage() const { return _pageCategory == EQUIPMENT_WEAPON; }
bool PopupTownSelectHorizontal::IsArmorPage() const {
  return _pageCategory == EQUIPMENT_ARMOR || _pageCategory == EQUIPMENT_ACCESSORY;
}
// Equipment for sale is ticked off piece by piece, while the other pages use cards with a counter.
bool PopupTownSelectHorizontal::UsesCheckRows() const { return _shopPage == SELL && IsEquipment(ToInt(_itemCategory)); }

// The reference points into `_itemDataDic` and ends when `Refresh` replaces the data. The cards'
// callbacks hold copies of the rows instead.
const TownItems& PopupTownSelectHorizontal::ListOf(EItemCategory category) {
  const TownItems* rows = _itemDataDic.Find(category);
  return rows ? *rows : NO_ROWS;
}

// The two currency values are those that `SetTotalValueText` worked out at the last change of the
// selection. `refresh` is called after the server's reply, so backing out of the confirmation
// keeps what was chosen.
void PopupTownSelectHorizontal::OpenConfirm() {
  const Ref<PopupTownConfirmBuyAndSell> confirm = PopupTownConfirmBuyAndSell::Create();
  const Action<> refresh(this, &PopupTownSelectHorizontal::Refresh);
  if (_shopPage == TRADE) {
    confirm->Init_Trade(_tradeShopTopID, _shopPage, _townDate, _nowCurrencyValue, _nextCurrencyValue,
                        _selectItemDataDic, refresh);
  } else {
    confirm->Init_Shop(_shopPage, _townDate, _nowCurrencyValue, _nextCurrencyValue, _selectItemDataDic, refresh);
  }
  confirm->CallOpenPopup();
}

void PopupTownSelectHorizontal::Refresh() {
  // The spent medals are written to the local entry first, because `UpdateInitView` reads the held
  // value back from there and then works `_nextCurrencyValue` out anew from an empty selection. A
  // page in gold needs no such step, as its value is read from the user's status.
  if (_shopPage == TRADE) {
    auto& medals = TownTopParam::Inst().UserItemMedal;
    const auto held = std::ranges::find(medals, tradeMedalID, &API::user_item_medal::medal_id);
    if (held != medals.end()) held->amount = static_cast<int>(_nextCurrencyValue);
  }
  _itemDataDic.clear();
  _itemDataDic = _getItemDataDic();
  Sort(_sortType, _isAscendingOrder);
  UpdateInitView();
}

void PopupTownSelectHorizontal::CreateTab() {
  if (!_partsTab) _partsTab = Instantiate<PartsTab>("PartsTab", *_tabBase);
  _partsTab->ClearTab();
  _arTabType.clear();
  // Links the number of a tab to the kind it shows. What the kind means depends on the page: an
  // `EWeaponType` on the weapon page, an `EItemCategory` on the others.
  const auto add = [this](int type, const std::string& icon) { _arTabType[_partsTab->AddTab("", icon)] = type; };
  if (_itemCategory == EQUIPMENT_WEAPON) {
    using enum EWeaponType;
    for (const EWeaponType kind : {SWORD, AX, HAMMER, CANE, BOW, SPEAR})
      add(ToInt(kind), AssetPaths::GetEquipmentIcon(kind));
  } else if (_itemCategory == EQUIPMENT_ARMOR || _itemCategory == EQUIPMENT_ACCESSORY) {
    for (const EItemCategory kind : {EQUIPMENT_ARMOR, EQUIPMENT_ACCESSORY})
      add(ToInt(kind), AssetPaths::GetEquipmentIcon(kind));
  } else if (_itemCategory == NORMAL_ITEM) {
    for (const EItemCategory kind : {NORMAL_ITEM, MATERIAL}) add(ToInt(kind), AssetPaths::GetEquipmentIcon(kind));
  }
  _partsTab->Init(*_tabBase, {this, &PopupTownSelectHorizontal::SetTab}, 1, 30, 120);
  _partsTab->SetStartGrid(16);
}

void PopupTownSelectHorizontal::SetTab(int index) {
  _selectedTab = index;
  // A tab without an entry leaves `tabType` at its previous value.
  if (const auto found = _arTabType.find(index); found != _arTabType.end()) tabType = found->second;
  // The weapons of all kinds share one list, so a weapon tab filters it by the master's category,
  // and a weapon without a master row appears under none of the tabs. On the other pages each tab
  // has a list of its own, and `_itemCategory` moves to it.
  if (IsWeaponPage()) {
    TownItems rows;
    for (const TownItemPtr& row : ListOf(EQUIPMENT_WEAPON)) {
      const StructEquipmentWeapon* master = DBManager::Inst().GetEquipmentWeapon_ID(row->SHOP_STOCK->resource_id);
      if (master && master->category == tabType) rows.push_back(row);
    }
    SetItem(rows);
    return;
  }
  _itemCategory = static_cast<EItemCategory>(tabType);
  SetItem(ListOf(_itemCategory));
}

void PopupTownSelectHorizontal::Sort(SortType sortType, bool isAscendingOrder) {
  // The list of the current `_itemCategory` is sorted in place, and a category without rows is
  // left alone. The cards do not follow until they are filled again.
  TownItems* rows = _itemDataDic.Find(_itemCategory);
  if (!rows) return;
  // On a sell page NONE has no order of its own and falls back to `begin_at`.
  if (sortType == SortType::NONE && IsSellPage()) sortType = SortType::CREATE_AT;
  const auto ordered = [isAscendingOrder](auto key) {
    return [key, isAscendingOrder](const TownItemPtr& a, const TownItemPtr& b) {
      // Going down swaps the two sides instead of negating the answer, so equal keys compare false
      // both ways, as a sort requires. The id in each key breaks ties and turns round too: ids 5
      // and 9 of equal rarity come as 5, 9 going up and 9, 5 going down.
      return isAscendingOrder ? key(*a) < key(*b) : key(*b) < key(*a);
    };
  };
  switch (sortType) {
    case SortType::NONE:
      std::ranges::stable_sort(
          *rows, ordered([](const TonwItemData& row) { return std::pair(row.ORDER, row.SHOP_STOCK->id); }));
      break;
    case SortType::CREATE_AT:
      std::ranges::stable_sort(*rows, ordered([](const TonwItemData& row) {
        return std::pair(row.SHOP_STOCK->begin_at, row.SHOP_STOCK->id);
      }));
      break;
    case SortType::RARE:
      std::ranges::stable_sort(
          *rows, ordered([](const TonwItemData& row) { return std::pair(row.RARITY, row.SHOP_STOCK->id); }));
      break;
  }
}

void PopupTownSelectHorizontal::UpdateInitView() {
  // Selection and amounts have to be cleared together: the selection holds the same shared rows,
  // and the totals are summed from the amounts on them.
  _selectItemDataDic.clear();
  _decideButton->SetInteractable(false);
  // The selection spans every tab, so every list lets go of its amounts, not only the one on show.
  for (const auto& [category, rows] : _itemDataDic) {
    for (const TownItemPtr& row : rows) row->SELECT_AMOUNT = 0;
  }
  if (_pageCategory == INVALID) {
    if (_partsLeftExtendPossession) _partsLeftExtendPossession->Init(EQUIPMENT_WEAPON);
    if (_partsRightExtendPossession) _partsRightExtendPossession->Init(EQUIPMENT_ARMOR);
  } else if (IsWeaponPage() || IsArmorPage()) {
    if (_partsRightExtendPossession)
      _partsRightExtendPossession->Init(IsWeaponPage() ? EQUIPMENT_WEAPON : EQUIPMENT_ARMOR);
  }
  // With tabs, the rows are picked again for the tab that is still chosen. The trade page and the
  // sale of materials have no tabs, and on first opening this runs before the tabs are made.
  if (_partsTab) {
    SetTab(_partsTab->GetSelectIndex());
  } else {
    SetItem(ListOf(_itemCategory));
  }
  // The value held has to be read before the text that is worked out from it.
  SetCurrencyValue();
  SetTotalValueText();
}

void PopupTownSelectHorizontal::SetItem(const TownItems& rows) {
  // Cards are kept and reused. All of them are hidden first, and then as many as there are rows
  // are filled and shown, so a shorter list leaves none of the old rows behind.
  for (const auto& row : _selectIconList) row->GetNode().SetActive(false);
  for (const auto& row : _selectCheckIconList) row->GetNode().SetActive(false);
  if (UsesCheckRows()) {
    SetSelectCheckItem(rows);
  } else {
    SetSelectItem(rows);
  }
}

void PopupTownSelectHorizontal::SetSelectItem(const TownItems& rows) {
  _noDataText->SetActive(rows.empty());
  _noDataText->SetText(IsSellPage() ? SellText : BuyText);
  // The selection is kept by `tabType`, so a player who comes back to a tab finds the amounts
  // chosen there before. Rows are matched by stock id, and one that was not chosen starts at 0.
  const TownItems* chosen = [&]() -> const TownItems* {
    const auto found = _selectItemDataDic.find(tabType);
    return found == _selectItemDataDic.end() ? nullptr : &found->second;
  }();
  for (int index = 0; index < std::ssize(rows); ++index) {
    // With 3 cards at hand and 5 rows to show, the cards for index 3 and 4 are made here.
    if (index >= std::ssize(_selectIconList)) {
      _selectIconList.push_back(
          Instantiate<PartsTownSelectHorizontalIcon>("PartsTownSelectHorizontalIcon", *_scrollContent));
    }
    const Ref<PartsTownSelectHorizontalIcon>& part = _selectIconList[index];
    const TownItemPtr& row = rows[index];
    int amount = 0;
    if (chosen) {
      const auto same = std::ranges::find(*chosen, row->SHOP_STOCK->id,
                                          [](const TownItemPtr& entry) { return entry->SHOP_STOCK->id; });
      if (same != chosen->end()) amount = (*same)->SELECT_AMOUNT;
    }
    const Ref<Object> self = part.Get();
    // The card is filled before it is shown: on a hidden card `Init` starts no countdown, and
    // showing it does so through `OnEnable`. `tradeMedalID` is 0 on pages in gold. The callback
    // copies `rows`, so it stays valid after the list has been replaced.
    part->Init(_useItemCategory, tradeMedalID, _itemCategory, row, amount,
               {this, [this, self, rows, index](bool isSelect) { OnSelectRow(self, isSelect, rows, index); }},
               {this, &PopupTownSelectHorizontal::OnNumberChanged});
    part->GetNode().SetActive(true);
  }
  SetSelectItemPlusButton(SetSelectCnt());
}

void PopupTownSelectHorizontal::SetSelectCheckItem(const TownItems& rows) {
  _noDataText->SetActive(rows.empty());
  _noDataText->SetText(SellText);
  for (int index = 0; index < std::ssize(rows); ++index) {
    if (index >= std::ssize(_selectCheckIconList)) {
      _selectCheckIconList.push_back(
          Instantiate<PartsSelectHorizontalCheckIcon>("PartsSelectHorizontalCheckIcon", *_scrollContent));
    }
    const Ref<PartsSelectHorizontalCheckIcon>& part = _selectCheckIconList[index];
    const Ref<Object> self = part.Get();
    part->Init_TownIcon(_shopPage, _itemCategory, rows[index],
                        {this, [this, self, rows, index](bool isSelect) { OnSelectRow(self, isSelect, rows, index); }},
                        {this, &PopupTownSelectHorizontal::OnNumberChanged});
    part->GetNode().SetActive(true);
  }
  SetSelectItemCheckButton(SetSelectCnt());
}

void PopupTownSelectHorizontal::OnSelectRow(const Ref<Object>& row, bool isSelect, const TownItems& rows, int index) {
  // At most one row keeps its highlight, whichever kind of card it is on, and the panels then
  // follow the row that was tapped.
  for (const auto& other : _selectIconList) {
    if (other.Get() != row.Get()) other->SetSelectImage(false);
  }
  for (const auto& other : _selectCheckIconList) {
    if (other.Get() != row.Get()) other->SetSelectImage(false);
  }
  SetNextItemData(isSelect, rows, index);
}

void PopupTownSelectHorizontal::OnNumberChanged(const TownItemPtr& row) {
  const auto sameStock = [&](const TownItemPtr& entry) { return entry->SHOP_STOCK->id == row->SHOP_STOCK->id; };
  // A row that drops to 0 leaves the selection, and a tab that loses its last row loses its entry
  // as well. An empty map therefore means that nothing is chosen, which is what the decide button
  // goes by.
  if (row->SELECT_AMOUNT > 0) {
    TownItems& chosen = _selectItemDataDic[tabType];
    // The match is by stock id, so raising an amount from 1 to 2 replaces the entry and does not
    // add a second one.
    const auto same = std::ranges::find_if(chosen, sameStock);
    if (same != chosen.end()) {
      *same = row;
    } else {
      chosen.push_back(row);
    }
  } else if (const auto found = _selectItemDataDic.find(tabType); found != _selectItemDataDic.end()) {
    std::erase_if(found->second, sameStock);
    if (found->second.empty()) _selectItemDataDic.erase(found);
  }
  SetTotalValueText();
  _decideButton->SetInteractable(!_selectItemDataDic.empty());
  if (UsesCheckRows()) {
    SetSelectItemCheckButton(SetSelectCnt());
  } else {
    SetSelectItemPlusButton(SetSelectCnt());
  }
}

int PopupTownSelectHorizontal::SetSelectCnt() {
  int count = 0;
  // The limit is on rows and not on pieces. Two rows with amounts of 3 and 1 count as 2 here,
  // while a possession display below gets the sum of 4, or -4 on a sell page.
  for (const auto& [key, rows] : _selectItemDataDic) count += static_cast<int>(rows.size());
  _selectCnt->SetText(fmt::format("{} {}/{}", JP::SelectNumText, count, MaxSelectCnt));

  const int sign = IsSellPage() ? -1 : 1;
  const auto all = [](const TonwItemData&) { return true; };
  // A weapon or armor page holds one kind of goods, so the whole sum goes to its single display. A
  // mixed page has to split the sum by the type of each stock.
  if (IsWeaponPage() || IsArmorPage()) {
    if (_partsRightExtendPossession) _partsRightExtendPossession->SetNextCount(sign * SumOf(_selectItemDataDic, all));
  } else if (_pageCategory == INVALID) {
    const int weapons = SumOf(_selectItemDataDic, [](const TonwItemData& row) {
      return row.SHOP_STOCK->resource_type == ToInt(EQUIPMENT_WEAPON);
    });
    const int armor = SumOf(_selectItemDataDic, [](const TonwItemData& row) {
      const int type = row.SHOP_STOCK->resource_type;
      return type == ToInt(EQUIPMENT_ARMOR) || type == ToInt(EQUIPMENT_ACCESSORY);
    });
    if (_partsLeftExtendPossession) _partsLeftExtendPossession->SetNextCount(sign * weapons);
    if (_partsRightExtendPossession) _partsRightExtendPossession->SetNextCount(sign * armor);
  }
  return count;
}

void PopupTownSelectHorizontal::SetSelectItemPlusButton(int count) {
  if (count >= MaxSelectCnt) {
    // At the limit no further row may join, but a chosen row can grow, because that adds nothing
    // to the count of rows.
    for (const auto& part : _selectIconList) part->SetPlusButtonInteractable(part->IsItemSelect());
    return;
  }
  const int chosenWeapons = SumOf(_selectItemDataDic, [](const TonwItemData& row) {
    return row.SHOP_STOCK->resource_type == ToInt(EQUIPMENT_WEAPON);
  });
  const int chosenArmor = SumOf(_selectItemDataDic, [](const TonwItemData& row) {
    const int type = row.SHOP_STOCK->resource_type;
    return type == ToInt(EQUIPMENT_ARMOR) || type == ToInt(EQUIPMENT_ACCESSORY);
  });
  std::int64_t total = 0;
  for (const auto& [key, rows] : _selectItemDataDic) {
    // Widened before the multiplication: a price of 100000 taken 30000 times makes 3000000000,
    // which is more than a 32-bit int can hold.
    for (const TownItemPtr& row : rows) total += static_cast<std::int64_t>(row->SHOP_STOCK->price) * row->SELECT_AMOUNT;
  }
  const UserDataManager& store = UserDataManager::Inst();
  const auto weaponsHeld = static_cast<int>(store._user_equipment_weapon.size());
  const auto armorHeld = static_cast<int>(store._user_equipment_armor.size() + store._user_equipment_accessory.size());
  const int weaponRoom = store._user_status->max_weapon_possession_num;
  const int armorRoom = store._user_status->max_armor_possession_num;
  const bool paysInCurrency = _shopPage == BUY || _shopPage == TRADE;
  for (const auto& part : _selectIconList) {
    const EItemCategory category = part->_itemCategory;
    const bool isArmorRow = category == EQUIPMENT_ARMOR || category == EQUIPMENT_ACCESSORY;
    // Pieces held and pieces chosen fill the same room: with 98 weapons held, 2 chosen and room
    // for 100, no weapon card can take another. Armor and accessories share one room between them,
    // and other goods are not bound by either.
    if (chosenWeapons + weaponsHeld >= weaponRoom && category == EQUIPMENT_WEAPON) {
      part->SetPlusButtonInteractable(false);
    } else if (chosenArmor + armorHeld < armorRoom || !isArmorRow) {
      // Asks whether one more of this card can still be paid. With 1000 held, 800 already chosen
      // and a price of 300, the 1100 needed is too much; a price of 200 fits exactly and passes.
      // Sell pages skip this test.
      part->SetPlusButtonInteractable(!paysInCurrency || part->_itemPrice + total <= _nowCurrencyValue);
    } else {
      part->SetPlusButtonInteractable(false);
    }
  }
}

void PopupTownSelectHorizontal::SetSelectItemCheckButton(int count) {
  for (const auto& part : _selectCheckIconList) part->SetCheckButtonInteractable(count < MaxSelectCnt);
}

void PopupTownSelectHorizontal::SetNextItemData(bool isSelect, const TownItems& rows, int index) {
  // A row that is no longer selected takes all three panels away. Otherwise the panel that fits
  // the stock's type is filled and the other two fade out.
  if (!isSelect) {
    _nextEquipmentItemData->SetFadeActive(false, PANEL_FADE);
    _nextEquipmentData->SetFadeActive(false, PANEL_FADE);
    _nextCharacterItemData->SetFadeActive(false, PANEL_FADE);
    return;
  }
  const shop_stocks& stock = *rows[index]->SHOP_STOCK;
  if (stock.resource_type == ToInt(CHARACTER)) {
    _nextCharacterItemData->Init(stock.resource_id);
    _nextEquipmentData->SetFadeActive(false, PANEL_FADE);
    _nextEquipmentItemData->SetFadeActive(false, PANEL_FADE);
  } else if (IsEquipment(stock.resource_type)) {
    const bool isSell = _shopPage == SELL;
    // Only on a sell page is the stock id a piece of the player's; goods read their master alone, as their detail does.
    shop_stocks shown = stock;
    // Cleared on the copy, because the row itself is shared with the list and the selection, which
    // tell rows apart by this id.
    if (!isSell) shown.id = 0;
    _nextEquipmentData->Init(static_cast<EItemCategory>(stock.resource_type), shown,
                             {this, [rows, index, isSell] {
                                const auto detail = PopupDetailEquipment::Create();
                                detail->Init(rows, index, isSell);
                                detail->CallOpenPopup();
                              }});
    _nextEquipmentItemData->SetFadeActive(false, PANEL_FADE);
    _nextCharacterItemData->SetFadeActive(false, PANEL_FADE);
  } else {
    _nextEquipmentItemData->Init(static_cast<EItemCategory>(stock.resource_type), stock.resource_id);
    _nextEquipmentData->SetFadeActive(false, PANEL_FADE);
    _nextCharacterItemData->SetFadeActive(false, PANEL_FADE);
  }
}

void PopupTownSelectHorizontal::SetCoinText() {
  std::int64_t total = 0;
  for (const auto& [key, rows] : _selectItemDataDic) {
    for (const TownItemPtr& row : rows) total += static_cast<std::int64_t>(row->SHOP_STOCK->price) * row->SELECT_AMOUNT;
  }
  const bool isBuy = !IsSellPage();
  // Besides writing the text, this sets `_nextCurrencyValue`, which the confirmation is given, so
  // it has to run after each change of the selection. With 1000 held and two pieces at 300 chosen,
  // buying leads to 400 and selling to 1600.
  _nextCurrencyValue = isBuy ? _nowCurrencyValue - total : _nowCurrencyValue + total;
  const char* color = isBuy ? ColorUtils::NextOrangeColorString : ColorUtils::BuffColorString;
  _selectPriceText->SetText(fmt::format("所持del {} ▶ {}", _nowCurrencyValue,
                                        fmt::format("<color=#{}>{}</color>", color, _nextCurrencyValue)));
}

void PopupTownSelectHorizontal::SetMedalText() {
  std::int64_t total = 0;
  for (const auto& [key, rows] : _selectItemDataDic) {
    for (const TownItemPtr& row : rows) total += static_cast<std::int64_t>(row->SHOP_STOCK->price) * row->SELECT_AMOUNT;
  }
  // A trade can only spend, so there is no case for selling. `Refresh` stores this value in the
  // medal's entry after the trade, which makes it more than a figure for display.
  _nextCurrencyValue = _nowCurrencyValue - total;
  _selectPriceText->SetText(fmt::format("所持証 {} ▶ <color=#{}>{}</color>", _nowCurrencyValue,
                                        ColorUtils::NextOrangeColorString, _nextCurrencyValue));
}

}  // namespace VL
