/*
 * Asks the player to confirm a selection of shop rows, sends the purchase, trade or sale, and
 * brings the local data up to date after the reply. `Init_Shop` and `Init_Trade` begin with
 * `Prepare`, add a line for each row with its count before and after, and end in `Init_Innner`,
 * which wires the buttons. `Send` picks the request by page and town date. The reply handlers
 * store the counts worked out earlier through `UpdatePossessionNum` and end in `Finish`, which has
 * the list redrawn and closes the popup.
 */
#include "town/list/PopupTownConfirmBuyAndSell.h"

#include <fmt/format.h>

#include "app/popup/PopupCommonSlide.h"
#include "app/screen/MVPManager.h"
#include "assets/AssetManager.h"
#include "base/JP.h"
#include "engine/Ui.h"
#include "engine/layout/Layout.h"
#include "engine/text/Text.h"
#include "inventory/parts/PartsItemDetail.h"
#include "master/DBManager.h"
#include "net/APIManager.h"
#include "player/UserDataManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

using enum EItemCategory;

const RegisterComponent<PopupTownConfirmBuyAndSell> REGISTRATION("PopupTownConfirmBuyAndSell");

constexpr int SE_SHOP = 1019;
constexpr int SE_TRADE = 1021;

/// Whether a rune of at least the warning rarity is set on the player's piece.
bool HasRareRune(int resourceType, int pieceID) {
  // `pieceID` is the id of the player's own piece and not of its master row, so the question makes
  // sense for a sale alone, and the caller checks that first. Types other than weapon and armor
  // give false.
  const UserDataManager& store = UserDataManager::Inst();
  const auto isRare = [](int signID) {
    const StructItemSign* rune = DBManager::Inst().GetItemSign_ID(signID);
    return rune && rune->rarity >= TownTopUtils::WarningRarity;
  };
  if (resourceType == ToInt(EQUIPMENT_WEAPON)) {
    return std::ranges::any_of(store._user_equipment_weapon_sign, [&](const auto& sign) {
      return sign->user_weapon_id == pieceID && isRare(sign->sign_id);
    });
  }
  if (resourceType == ToInt(EQUIPMENT_ARMOR)) {
    return std::ranges::any_of(store._user_equipment_armor_sign, [&](const auto& sign) {
      return sign->user_armor_id == pieceID && isRare(sign->sign_id);
    });
  }
  return false;
}

bool IsDynamis(int characterID) {
  const StructCharacter* row = DBManager::Inst().GetCharacter_ID(characterID);
  return row && row->dynamis_deck_limit_id != 0;
}

/// The ids of one kind of piece among the selection, in its order.
std::vector<int> IdsOf(const std::vector<int>& types, const std::vector<int>& ids, EItemCategory kind) {
  // The two lists are parallel, so one index speaks of one row: types {weapon, armor, weapon} with
  // ids {7, 9, 12} give {7, 12} for weapons.
  std::vector<int> chosen;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (types[i] == ToInt(kind)) chosen.push_back(ids[i]);
  }
  return chosen;
}

}  // namespace

void PopupTownConfirmBuyAndSell::Bind(Binder& children) {
  children(_confirmText, "confirmText")(_itemContent, "itemContent")(_rarityWarningText, "warningText");
  children(_rarityWarningBase, "warningBase")(_okButton, "okButton")(_closeButton, "closeButton");
  children(_currencyTitle, "currencyTitle")(_oldCurrencyValueText, "oldCurrency")(_newCurrencyValueText, "newCurrency");
}

// Rarities other than 4 and 5 earn `AddAPP_3`, 4 points. That includes the 0 which the callers
// pass when the character has no master row.
int PopupTownConfirmBuyAndSell::GetRarityAPP(int rarity, bool isDynamis) {
  switch (rarity) {
    case 4: return isDynamis ? AddAPP_4R : AddAPP_4D;
    case 5: return isDynamis ? AddAPP_5R : AddAPP_5D;
    default: return AddAPP_3;
  }
}

int PopupTownConfirmBuyAndSell::SetSelectAmount(const shop_stocks& shopStock) {
  // Counts are kept by type and resource id, so that rows bringing the same thing add up. With 5
  // held and two rows bringing 2 and 3, the first line goes from 5 to 7 and the second from 7 to
  // 10, because the callers store each result back.
  std::map<int, int>& counts = _selectItemAmount[shopStock.resource_type];
  if (!counts.contains(shopStock.resource_id)) {
    int held = shopStock.possession_num;
    // For a character the count is its `app`, or 0 if it has not joined.
    if (shopStock.resource_type == ToInt(CHARACTER)) {
      const auto character = UserDataManager::Inst().GetCharacter(shopStock.resource_id);
      held = character ? character->app : 0;
    }
    counts[shopStock.resource_id] = held;
  }
  return counts[shopStock.resource_id];
}

void PopupTownConfirmBuyAndSell::Prepare(const Selection& selectDataDic) {
  PopupBaseSpread::Init("DETAILS", WINDOW_TYPE::NORMAL);
  // Counts left from an earlier use would pass for entries already made in `SetSelectAmount`, so
  // they go first.
  _selectItemAmount.clear();
  resourceTypeList.clear();
  idList.clear();
  amountList.clear();
  _itemContent->DestroyChildren();
  // Type, id and amount are copied in one order, and an index means the same row in all three
  // lists. The copies matter later: the list sets `SELECT_AMOUNT` of the shared rows back to 0
  // when it refreshes.
  for (const auto& [key, rows] : selectDataDic) {
    for (const TownItemPtr& row : rows) {
      resourceTypeList.push_back(row->SHOP_STOCK->resource_type);
      idList.push_back(row->SHOP_STOCK->id);
      amountList.push_back(row->SELECT_AMOUNT);
    }
  }
}

void PopupTownConfirmBuyAndSell::Init_Trade(int townTradeShopTopID, TownShopPage shopPage, ETownDate eTownDate,
                                            std::int64_t oldCurrencyValue, std::int64_t nextCurrencyValue,
                                            const Selection& selectDataDic, Action<> UpdateList) {
  Prepare(selectDataDic);
  WarningType warning = WarningType::NONE;
  for (const auto& [key, rows] : selectDataDic) {
    for (const TownItemPtr& row : rows) {
      const shop_stocks& stock = *row->SHOP_STOCK;
      const int before = SetSelectAmount(stock);
      const Ref<PartsItemDetail> line = PartsItemDetail::Create(*_itemContent);
      int after = before;
      if (stock.resource_type == ToInt(CHARACTER) && UserDataManager::Inst().GetCharacter(stock.resource_id)) {
        const StructCharacter* master = DBManager::Inst().GetCharacter_ID(stock.resource_id);
        after = before + GetRarityAPP(master ? master->rarity : 0, IsDynamis(stock.resource_id));
        line->Init(*row, before, after, false);
        line->SetWarningIcon(true);
        warning = WarningType::CHARA;
      } else if (stock.resource_type == ToInt(CHARACTER)) {
        line->Init(*row, "加入");
        line->SetWarningIcon(false);
      } else {
        // One trade brings the stock's whole bundle: 10 to a bundle, taken 3 times, raises a count
        // of 5 to 35.
        after = before + stock.amount * row->SELECT_AMOUNT;
        line->Init(*row, before, after, false);
        line->SetWarningIcon(false);
      }
      // The next row with the same thing starts from this count, and the last one is what the
      // stocks get after the reply.
      _selectItemAmount[stock.resource_type][stock.resource_id] = after;
    }
  }
  _confirmText->SetText(JP::TownTop_TradeText);
  SetTitle(JP::TownTop_TradeTitle);
  _currencyTitle->SetText("所持証");
  Init_Innner(shopPage, eTownDate, townTradeShopTopID, warning, oldCurrencyValue, nextCurrencyValue,
              std::move(UpdateList));
}

void PopupTownConfirmBuyAndSell::Init_Shop(TownShopPage shopPage, ETownDate eTownDate, std::int64_t oldCurrencyValue,
                                           std::int64_t nextCurrencyValue, const Selection& selectDataDic,
                                           Action<> UpdateList) {
  Prepare(selectDataDic);
  const bool isSell = shopPage != TownShopPage::BUY;
  WarningType warning = WarningType::NONE;
  for (const auto& [key, rows] : selectDataDic) {
    for (const TownItemPtr& row : rows) {
      const shop_stocks& stock = *row->SHOP_STOCK;
      const int before = SetSelectAmount(stock);
      const Ref<PartsItemDetail> line = PartsItemDetail::Create(*_itemContent);
      // One such row is enough for the whole popup, and ordinary rows after it do not clear the
      // warning.
      if (isSell && (row->RARITY >= TownTopUtils::WarningRarity || HasRareRune(stock.resource_type, stock.id))) {
        warning = WarningType::RARE;
      }
      int after = before;
      if (stock.resource_type == ToInt(CHARACTER)) {
        if (UserDataManager::Inst().GetCharacter(stock.resource_id)) {
          // The points follow the character's rarity, as on the trade page, not how far the player has ranked it.
          const StructCharacter* master = DBManager::Inst().GetCharacter_ID(stock.resource_id);
          after = before + GetRarityAPP(master ? master->rarity : 0, IsDynamis(stock.resource_id));
          line->Init(*row, before, after, false);
          warning = WarningType::CHARA;
        } else {
          line->Init(*row, "加入");
        }
      } else {
        // A sale counts single units and a purchase counts bundles: from 20 held, selling 3 leaves
        // 17, while buying 3 bundles of 5 makes 35.
        after = isSell ? before - row->SELECT_AMOUNT : before + stock.amount * row->SELECT_AMOUNT;
        line->Init(*row, before, after, isSell);
      }
      line->SetWarningIcon(false);
      _selectItemAmount[stock.resource_type][stock.resource_id] = after;
    }
  }
  _currencyTitle->SetText("所持del");
  int token = 0;
  if (!isSell) {
    _confirmText->SetText(JP::TownTop_BuyText);
    SetTitle(JP::TownTop_BuyTitle);
    // The id comes from the first chosen stock, with 0 for an empty selection. A sale keeps 0,
    // since `Send` passes no token with it.
    token = idList.empty() ? 0 : TownTopParam::GetTownDateID(eTownDate, idList.front());
    // A purchase opens without a warning, whatever the rows above have set.
    warning = WarningType::NONE;
  } else {
    SetTitle(JP::TownTop_SellTitle);
    _confirmText->SetText(JP::TownTop_SellText);
  }
  Init_Innner(shopPage, eTownDate, token, warning, oldCurrencyValue, nextCurrencyValue, std::move(UpdateList));
}

void PopupTownConfirmBuyAndSell::Init_Innner(TownShopPage shopPage, ETownDate eTownDate, int token,
                                             WarningType warningType, std::int64_t oldCurrencyValue,
                                             std::int64_t nextCurrencyValue, Action<> UpdateList) {
  _shopPage = shopPage;
  _townDate = eTownDate;
  _token = token;
  _updateList = std::move(UpdateList);
  _oldCurrencyValueText->SetText(std::to_string(oldCurrencyValue));
  // Coloured from 0 down, so spending exactly all of it is marked as well.
  _newCurrencyValueText->SetText(nextCurrencyValue <= 0 ? fmt::format("<color=#ff8547>{}</color>", nextCurrencyValue)
                                                        : std::to_string(nextCurrencyValue));
  if (warningType == WarningType::RARE) _rarityWarningText->SetText(JP::TownTop_EquipmentWarningRarityText);
  if (warningType == WarningType::CHARA) _rarityWarningText->SetText(JP::TownTop_CharaWarningText);
  _rarityWarningBase->SetActive(warningType != WarningType::NONE);
  _closeButton->SetOnClick(this, [this] { CloseAndDestroy(); });
  _okButton->SetOnClick(this, &PopupTownConfirmBuyAndSell::Send);
}

void PopupTownConfirmBuyAndSell::CallOpenPopup(Action<> openCompleteAction, float duration) {
  // The warning's layout is rebuilt when the popup has opened, and before the caller's own action
  // runs.
  PopupBaseSpread::CallOpenPopup({this,
                                  [this, openCompleteAction] {
                                    Layout::Rebuild(*_rarityWarningBase);
                                    openCompleteAction();
                                  }},
                                 duration);
}

void PopupTownConfirmBuyAndSell::Send() {
  API::APIManager& api = API::APIManager::Inst();
  using enum TownShopPage;
  // Trades and purchases share one call and differ in the town date and token they carry.
  if (_shopPage == BUY || _shopPage == TRADE) {
    api.SendTownShopBuyApi(ToInt(_townDate), _token, idList, amountList)
        .Then(this, &PopupTownConfirmBuyAndSell::OnBought);
  } else if (_townDate == ETownDate::EQUIPMENT) {
    // Equipment goes out as ids alone, in one list for each kind, because a row is a single piece.
    // In the other sale each id travels with its amount.
    api.SendEquipmentSellApi(IdsOf(resourceTypeList, idList, EQUIPMENT_WEAPON),
                             IdsOf(resourceTypeList, idList, EQUIPMENT_ARMOR),
                             IdsOf(resourceTypeList, idList, EQUIPMENT_ACCESSORY))
        .Then(this, [this](const Json&) { OnEquipmentSold(); });
  } else {
    api.SendTownShopSellApi(idList, amountList).Then(this, [this](const Json&) { OnMaterialSold(); });
  }
}

void PopupTownConfirmBuyAndSell::OnBought(const Json&) {
  // The client has merged the status and the new pieces and characters already.
  AssetManager::Inst().LoadPlaySE(_shopPage == TownShopPage::TRADE ? SE_TRADE : SE_SHOP);
  // The stocks have to carry the new counts before `Finish`, which makes the list fetch its rows
  // again.
  UpdatePossessionNum();
  TownTopParam& town = TownTopParam::Inst();
  const std::vector<std::string>& keys = town.ShopItemIDDic[_townDate];
  // Each id is looked up among the stocks of this town date, and the search ends at the first
  // match. An id without a match changes nothing here.
  for (std::size_t i = 0; i < idList.size(); ++i) {
    for (const std::string& key : keys) {
      const auto* stock = town.ShopItemDataDic.Find(key);
      if (!stock || (*stock)->id != idList[i]) continue;
      shop_stocks& bought = **stock;
      bought.rest_amount -= amountList[i];
      if (bought.resource_type == ToInt(MATERIAL)) {
        // Each purchase brings the stock's whole bundle.
        const int units = bought.amount * amountList[i];
        auto& held = town.UserItemMaterial;
        const auto same = std::ranges::find(held, bought.resource_id, &API::user_item_material::material_id);
        // With a bundle of 10 bought 3 times, a player who held 12 gets an entry of 42, and one
        // who held none gets a new entry of 30.
        if (same == held.end()) {
          held.emplace_back(UserDataManager::Inst().GetUserID(), bought.resource_id, units);
        } else {
          *same = API::user_item_material(same->user_id, same->material_id, same->amount + units);
        }
      }
      break;
    }
  }
  MVPManager::Inst().IsUpdateAP = true;
  Finish(_shopPage == TownShopPage::TRADE ? JP::TownTop_TradeResultText : JP::TownTop_BuyResultText);
}

void PopupTownConfirmBuyAndSell::OnMaterialSold() {
  AssetManager::Inst().LoadPlaySE(SE_SHOP);
  UpdatePossessionNum();
  auto& held = TownTopParam::Inst().UserItemMaterial;
  for (std::size_t i = 0; i < idList.size(); ++i) {
    // Here the stock's id is compared with the material id directly, and amounts are single units,
    // so no bundle is multiplied in. An entry that falls to 0 stays in the list.
    const auto same = std::ranges::find(held, idList[i], &API::user_item_material::material_id);
    if (same != held.end()) same->amount -= amountList[i];
  }
  Finish(JP::TownTop_SellResultText);
}

void PopupTownConfirmBuyAndSell::OnEquipmentSold() {
  // The sender's merge has taken the sold pieces out of the store.
  AssetManager::Inst().LoadPlaySE(SE_SHOP);
  UpdatePossessionNum();
  Finish(JP::TownTop_SellResultText);
}

void PopupTownConfirmBuyAndSell::UpdatePossessionNum() {
  // Goes through the whole shop data and not just the chosen stocks, since several stocks can
  // offer the same thing and should show the same count. Things outside the selection are skipped.
  for (const auto& [key, stock] : TownTopParam::Inst().ShopItemDataDic) {
    const auto counts = _selectItemAmount.find(stock->resource_type);
    if (counts == _selectItemAmount.end()) continue;
    if (const auto count = counts->second.find(stock->resource_id); count != counts->second.end()) {
      stock->possession_num = count->second;
    }
  }
}

void PopupTownConfirmBuyAndSell::Finish(std::string_view notice) {
  // The callers have changed the shared data by now, so the list is redrawn from the new state.
  // Closing comes last because `_updateList` belongs to the popup that goes away.
  UserDataManager::Inst().RefreshHeader();
  _updateList();
  PopupCommonSlide::Show(notice);
  CloseAndDestroy();
}

}  // namespace VL
