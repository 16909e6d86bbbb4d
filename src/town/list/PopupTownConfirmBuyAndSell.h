/*
 * Declares the confirmation between a town list and the server. The list creates it, calls
 * `Init_Shop` or `Init_Trade` with its selection, and then opens it. `UpdateList` is called after
 * a successful reply, so closing the popup without confirming leaves the list as it was.
 */
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "app/popup/PopupBaseSpread.h"
#include "town/TownTopParam.h"

namespace VL {

class EffectButton;
class Node;
class Text;

/// Asks once more before a purchase, sale or trade, showing what the player will hold afterwards, and sends it.
class PopupTownConfirmBuyAndSell : public PopupBaseSpread {
 public:
  using Selection = std::map<int, TownItems>;
  enum class WarningType { NONE, RARE, CHARA };

  /// Ability points that a character already owned brings instead.
  static constexpr int AddAPP_3 = 4;
  static constexpr int AddAPP_4R = 10;
  static constexpr int AddAPP_4D = 21;
  static constexpr int AddAPP_5R = 27;
  static constexpr int AddAPP_5D = 45;

  static Ref<PopupTownConfirmBuyAndSell> Create() { return Popup::Create<PopupTownConfirmBuyAndSell>(); }
  // Turns a rarity into the points that an already owned character gives.
  static int GetRarityAPP(int rarity, bool isDynamis);

  void Init_Shop(TownShopPage shopPage, ETownDate eTownDate, std::int64_t oldCurrencyValue,
                 std::int64_t nextCurrencyValue, const Selection& selectDataDic, Action<> UpdateList);
  void Init_Trade(int townTradeShopTopID, TownShopPage shopPage, ETownDate eTownDate, std::int64_t oldCurrencyValue,
                  std::int64_t nextCurrencyValue, const Selection& selectDataDic, Action<> UpdateList);
  void CallOpenPopup(Action<> openCompleteAction = {}, float duration = DURATION) override;

 private:
  void Bind(Binder& children) override;
  /// The count held before, entered the first time that a thing is met.
  int SetSelectAmount(const shop_stocks& shopStock);
  void Prepare(const Selection& selectDataDic);
  // The common last step of both public `Init` methods; it expects `Prepare` to have run.
  void Init_Innner(TownShopPage shopPage, ETownDate eTownDate, int token, WarningType warningType,
                   std::int64_t oldCurrencyValue, std::int64_t nextCurrencyValue, Action<> UpdateList);
  void Send();
  void OnBought(const Json& reply);
  void OnMaterialSold();
  void OnEquipmentSold();
  void UpdatePossessionNum();
  void Finish(std::string_view notice);

  Ref<Text> _confirmText;
  Ref<Node> _itemContent;
  Ref<Text> _rarityWarningText;
  Ref<Node> _rarityWarningBase;
  Ref<EffectButton> _okButton;
  Ref<EffectButton> _closeButton;
  Ref<Text> _currencyTitle;
  Ref<Text> _oldCurrencyValueText;
  Ref<Text> _newCurrencyValueText;

  // Resource type, then resource id, to the count held once the rows so far are added in.
  std::map<int, std::map<int, int>> _selectItemAmount;
  // This list and the two after it are parallel: one index, one chosen row.
  std::vector<int> resourceTypeList;
  std::vector<int> idList;
  std::vector<int> amountList;
  TownShopPage _shopPage = TownShopPage::BUY;
  ETownDate _townDate = ETownDate::INVALID;
  // The trade shop's id, or the id found for a purchase; 0 for a sale.
  int _token = 0;
  Action<> _updateList;
};

}  // namespace VL
