/*
 * Shows what a shop purchase would cost and bring, then sends it once confirmed. Init fills the
 * window from the chosen stock entries and remembers their ids; Buy sends those ids and, on the
 * reply, renews the guild data, calls the shop's callback and closes. No request goes out before
 * the OK button is tapped.
 */
#include "guild/shop/PopupGuildTopGuildShopConfirm.h"

#include <fmt/format.h>

#include "app/popup/PopupCommonSlide.h"
#include "base/DictionaryExtension.h"
#include "base/JP.h"
#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "guild/top/GuildTopView.h"
#include "inventory/parts/PartsItemDetail.h"
#include "net/APIManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PopupGuildTopGuildShopConfirm> REGISTRATION("PopupGuildTopGuildShopConfirm");

}  // namespace

void PopupGuildTopGuildShopConfirm::Bind(Binder& children) {
  children(_itemContent, "itemContent")(_confirmText, "confirmText")(_rarityWarningText, "rarityWarningText");
  children(_rarityWarningBase, "rarityWarningBase")(_currencyTitle, "currencyTitle");
  children(_oldCurrencyValueText, "oldCurrency")(_newCurrencyValueText, "newCurrency");
  children(_okButton, "okButton")(_closeButton, "closeButton");
}

void PopupGuildTopGuildShopConfirm::Init(std::int64_t oldCurrencyValue, std::int64_t nextCurrencyValue,
                                         const std::vector<shop_stocks>& selectDataList, Action<> UpdateList) {
  PopupBaseSpread::Init("DETAILS", WINDOW_TYPE::NORMAL);
  _updateList = std::move(UpdateList);
  // The ids and rows are rebuilt together, so what Buy sends matches what is listed even if Init
  // runs again.
  _stockIds.clear();
  _itemContent->DestroyChildren();
  for (const shop_stocks& stock : selectDataList) {
    _stockIds.push_back(stock.id);
    PartsItemDetail::Create(*_itemContent)->Init(stock, stock.possession_num, stock.possession_num + stock.amount);
  }
  _currencyTitle->SetText("所持ギルドコイン");
  _confirmText->SetText(JP::TownTop_TradeText);
  _rarityWarningText->SetText(JP::TownTop_EquipmentWarningRarityText);
  _rarityWarningBase->SetActive(false);
  _oldCurrencyValueText->SetText(std::to_string(oldCurrencyValue));
  // A balance of exactly 0 is coloured too: 500 coins less 500 gives a coloured 0, while 1 is
  // plain.
  _newCurrencyValueText->SetText(nextCurrencyValue <= 0 ? fmt::format("<color=#ff8547>{}</color>", nextCurrencyValue)
                                                        : std::to_string(nextCurrencyValue));
  _closeButton->SetOnClick(this, [this] { CloseAndDestroy(); });
  _okButton->SetOnClick(this, &PopupGuildTopGuildShopConfirm::Buy);
}

void PopupGuildTopGuildShopConfirm::Buy() {
  APIManager::Inst().SendGuildShopBuyApi(_stockIds).Then(this, [this](const Json& reply) {
    // A reply without a guild object leaves the stored guild data as it is, but the steps below
    // still run. Storing comes first, so a callback that reads GuildTopView gets the new figures.
    if (const auto guild = FindValue(reply, "guild"); guild && guild->is_object()) {
      GuildTopView::SetGuildData(API::EventGuildIndex::Guild(*guild));
    }
    if (_updateList) _updateList();
    PopupCommonSlide::Show(JP::TownTop_BuyResultText);
    CloseAndDestroy();
  });
}

}  // namespace VL
