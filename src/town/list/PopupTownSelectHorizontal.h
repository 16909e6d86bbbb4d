/*
 * Declares a full-screen popup that keeps the goods on offer, the rows picked from them, and the
 * currency values that go with the choice. A caller makes it with Create and then calls one of the
 * two Init overloads, which take the page, category, date and a function that supplies the goods.
 * Tab, sort and selection state live in the same object, so the private methods share them without
 * passing them along.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/popup/PopupBaseFullScreen.h"
#include "town/TownTopParam.h"

namespace VL {

// Forward declarations are enough here because the members hold these types through Ref; a source
// file that calls their methods needs the full headers.
class EffectButton;
class Node;
class PartsEquipmentExtendPossession;
class PartsSelectHorizontalCheckIcon;
class PartsTab;
class PartsTownNextCharacterData;
class PartsTownNextEquipmentData;
class PartsTownNextItemData;
class PartsTownSelectHorizontalIcon;
class PopupCommonSort;
class Text;

/// The list in which goods and amounts are chosen for one purchase, sale or trade. It sends nothing itself: the
/// confirmation does, and calls back to have the list read again.
class PopupTownSelectHorizontal : public PopupBaseFullScreen {
 public:
  using ItemDataGetter = std::function<TownTopParam::ItemDataDic()>;
  // NONE is the starting value of `_sortType` and lies below the real sort types, so it cannot be
  // mistaken for one.
  enum class SortType { NONE = -1, CREATE_AT = 0, RARE = 1 };

  /// Rows, not units.
  static constexpr int MaxSelectCnt = 10;
  static constexpr const char* BuyText = "購入できる品がありません";
  static constexpr const char* SellText = "売却できる品がありません";

  // Takes no arguments, so the page and its goods have to come from an Init call afterwards.
  static Ref<PopupTownSelectHorizontal> Create() { return Popup::Create<PopupTownSelectHorizontal>(false); }

  /// A shop's page.
  void Init(std::string_view title, TownShopPage shopPage, EItemCategory itemCategory, ETownDate eTownDate,
            ItemDataGetter getItemDataDicAction);
  /// The goods of one medal. `medalUpdateAction` runs as the player leaves.
  void Init(std::string_view title, int medalID, int tradeShopTopID, TownShopPage shopPage, EItemCategory itemCategory,
            ETownDate eTownDate, ItemDataGetter getItemDataDicAction, Action<> medalUpdateAction);

 private:
  using Selection = std::map<int, TownItems>;

  void Bind(Binder& children) override;
  // Takes the goods as a ready dictionary, where the public overloads take a getter. The two
  // categories stand side by side with the same type, so swapped arguments would still compile.
  void InitInner(std::string_view title, TownShopPage shopPage, EItemCategory useItemCategory,
                 EItemCategory itemCategory, TownTopParam::ItemDataDic itemDataDic);
  void OpenConfirm();
  void Refresh();

  void CreateTab();
  void SetTab(int index);
  void Sort(SortType sortType, bool isAscendingOrder);
  void UpdateInitView();
  void SetItem(const TownItems& rows);
  void SetSelectItem(const TownItems& rows);
  void SetSelectCheckItem(const TownItems& rows);
  void OnSelectRow(const Ref<Object>& row, bool isSelect, const TownItems& rows, int index);
  void OnNumberChanged(const TownItemPtr& row);
  int SetSelectCnt();
  void SetSelectItemPlusButton(int count);
  void SetSelectItemCheckButton(int count);
  void SetNextItemData(bool isSelect, const TownItems& rows, int index);
  void SetCoinText();
  void SetMedalText();
  void ShowOrder();
  bool IsSellPage() const;
  bool IsWeaponPage() const;
  bool IsArmorPage() const;
  bool UsesCheckRows() const;
  // Returns a reference, not a copy, so the list behind it must stay alive and unchanged while the
  // caller uses it.
  const TownItems& ListOf(EItemCategory category);

  Ref<Node> _nextItemContent;
  Ref<Text> _selectCnt;
  Ref<EffectButton> _sortButton;
  Ref<EffectButton> _orderButton;
  Ref<Node> _scrollContent;
  Ref<Text> _noDataText;
  Ref<Node> _tabBase;
  Ref<Text> _selectPriceText;
  Ref<Node> _leftPossessionBase;
  Ref<Node> _rightPossessionBase;
  Ref<EffectButton> _decideButton;
  Ref<EffectButton> _backButton;

  Ref<PartsTab> _partsTab;
  // Look keys up with find or at: operator[] on a std::map would add a missing key with the value
  // 0.
  std::map<int, int> _arTabType;
  int _selectedTab = 1;
  int tabType = 0;
  bool _isAscendingOrder = true;
  SortType _sortType = SortType::NONE;
  TownShopPage _shopPage = TownShopPage::BUY;
  EItemCategory _useItemCategory = EItemCategory::MONEY;
  EItemCategory _itemCategory = EItemCategory::INVALID;
  /// The page's category when it was opened, which tabs do not change.
  EItemCategory _pageCategory = EItemCategory::INVALID;
  ETownDate _townDate = ETownDate::INVALID;
  TownTopParam::ItemDataDic _itemDataDic;
  Ref<PartsTownNextEquipmentData> _nextEquipmentData;
  Ref<PartsTownNextItemData> _nextEquipmentItemData;
  Ref<PartsTownNextCharacterData> _nextCharacterItemData;
  Ref<PartsEquipmentExtendPossession> _partsLeftExtendPossession;
  Ref<PartsEquipmentExtendPossession> _partsRightExtendPossession;
  std::vector<Ref<PartsTownSelectHorizontalIcon>> _selectIconList;
  std::vector<Ref<PartsSelectHorizontalCheckIcon>> _selectCheckIconList;
  // Its size counts keys, not chosen rows. With 3 rows under one key and 4 under another, the size
  // is 2 but 7 rows count towards MaxSelectCnt.
  Selection _selectItemDataDic;
  // Both functions start empty, and calling an empty std::function throws, so they must be
  // assigned before use.
  std::function<void()> SetTotalValueText;
  std::function<void()> SetCurrencyValue;
  int tradeMedalID = 0;
  int _tradeShopTopID = 0;
  // 64 bits leave room for totals beyond int: 10 rows at 300,000,000 come to 3,000,000,000, above
  // the int limit of 2,147,483,647.
  std::int64_t _nowCurrencyValue = 0;
  std::int64_t _nextCurrencyValue = 0;
  // Anything the getter captures by reference has to outlive the popup that stores it.
  ItemDataGetter _getItemDataDic;
  // Only the medal overload of Init takes this action, so an ordinary shop page supplies none.
  Action<> _medalUpdateAction;
  Ref<PopupCommonSort> _sortPopup;
};

}  // namespace VL
