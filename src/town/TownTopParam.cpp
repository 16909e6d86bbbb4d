/*
 * Sets up the table of facilities and turns cached stocks into the lines that the town's lists
 * show. For a buying page, StocksOf picks a facility's stocks by type, SetEquipmentDataDic drops
 * those that belong on another tab, and CreateShopStocksFromTownItemData wraps the rest. The lines
 * share their stock objects with the cache rather than copying them. A facility needs its entry in
 * ShopItemIDDic before its goods are asked for.
 */
#include "town/TownTopParam.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/JP.h"
#include "base/Log.h"
#include "inventory/OwnedPiece.h"
#include "master/DBManager.h"
#include "player/UserDataManager.h"

namespace VL {
namespace {

using enum EItemCategory;

constexpr int SHOP_BACKGROUND = 20301;
constexpr int LIMITED_SALE_CLASS = 2;
// Indexed by the value of ETownDate, so the order must follow that enum. As prefixes of the cache
// keys, the names keep equal stock ids of two facilities apart.
constexpr const char* FACILITY_NAMES[] = {"INVALID", "EQUIPMENT", "ITEM", "BLACKSMITH", "BAR", "TRADE"};

// Class 2 goes on the INVALID tab and lower classes on the ordinary ones; a class above 2 passes
// only on the MEDAL tab.
bool BelongsOnTab(const shop_stocks& stock, EItemCategory tab) {
  if (tab == MEDAL) return true;
  return tab == INVALID ? stock.sale_class_id == LIMITED_SALE_CLASS : stock.sale_class_id < LIMITED_SALE_CLASS;
}

bool IsInItemTable(const shop_stocks& stock) {
  // Relies on the item kinds lying together in the enum from NORMAL_ITEM to MEDAL. Without this
  // test, goods of another kind could pass because their id happens to match an item's.
  const bool isItemKind = stock.resource_type >= ToInt(NORMAL_ITEM) && stock.resource_type <= ToInt(MEDAL);
  return isItemKind && DBManager::Inst().GetItem_ID(stock.resource_id) != nullptr;
}

}  // namespace

TownTopParam::TownBarRequestsData::TownBarRequestsData(int requestID, int requestStatus)
    : id(requestID), status(static_cast<BarRequestStatus>(requestStatus)) {
  if (const StructTownBar* row = DBManager::Inst().GetTownBar_ID(id)) {
    structTownBar = *row;
  } else {
    LogError(fmt::format("town bar Data is notFound : ID = {}", id));
    structTownBar.id = id;
  }
}

TownTopParam::TownTopParam() {
  using enum TownShopPage;
  const ShopData facilities[] = {
      {JP::TownTop_Equipment, ETownDate::EQUIPMENT, {{BUY}, {SELL}}, SHOP_BACKGROUND},
      {JP::TownTop_Item, ETownDate::ITEM, {{BUY}, {SELL_MATERIAL}}, SHOP_BACKGROUND},
      {JP::TownTop_BlackSmith, ETownDate::BLACKSMITH, {{EQUIPMENT}, {SIGN}}, SHOP_BACKGROUND},
      {JP::TownTop_Bar, ETownDate::BAR, {{MISSION}}, SHOP_BACKGROUND},
      {JP::TownTop_Trade, ETownDate::TRADE, {{TRADE}}, SHOP_BACKGROUND},
  };
  for (const ShopData& facility : facilities) ShopDataList[facility.townDate] = facility;
}

std::string TownTopParam::StockKey(ETownDate townDate, int stockID) {
  return fmt::format("{}{}", FACILITY_NAMES[ToInt(townDate)], stockID);
}

int TownTopParam::GetTownDateID(ETownDate townDate, int id) {
  const auto windowOf = [](const auto* row) { return row ? row->town_date_id : 0; };
  if (townDate == ETownDate::ITEM) return windowOf(DBManager::Inst().GetTownItemShop_ID(id));
  if (townDate == ETownDate::EQUIPMENT) return windowOf(DBManager::Inst().GetTownEquipmentShop_ID(id));
  return 0;
}

TownItems TownTopParam::CreateShopStocksFromTownItemData(ETownDate eTownDate, EItemCategory category,
                                                         const Stocks& shopStocks) {
  TownItems lines;
  for (const auto& stock : shopStocks) {
    // The category chosen here decides both where the lock is looked up and how the line is
    // described.
    const auto shownAs = category == INVALID ? static_cast<EItemCategory>(stock->resource_type) : category;
    const bool isLock = UserDataManager::Inst().GetIsLock(shownAs, stock->id);
    lines.push_back(std::make_shared<TonwItemData>(eTownDate, shownAs, stock->resource_id, isLock, stock));
  }
  return lines;
}

void TownTopParam::SetEquipmentDataDic(ETownDate townDate, EItemCategory detailID, EItemCategory category,
                                       Stocks shopStocks, ItemDataDic& itemDataDic) {
  // The vector is this method's own copy, so erasing from it leaves the caller's list whole.
  std::erase_if(shopStocks, [&](const auto& stock) { return !BelongsOnTab(*stock, detailID); });
  // On the limited tab, successive calls append to the single INVALID list; on other tabs each
  // category gets its own. The entry is created even if no stock is left.
  std::ranges::move(CreateShopStocksFromTownItemData(townDate, category, shopStocks),
                    std::back_inserter(itemDataDic[detailID == INVALID ? INVALID : category]));
}

template <class Predicate>
TownTopParam::Stocks TownTopParam::StocksOf(ETownDate townDate, Predicate holds) const {
  // Throws if the facility has no entry yet.
  const std::vector<std::string>& keys = ShopItemIDDic.at(townDate);
  Stocks stocks;
  // The cache holds the stocks of several facilities, hence the test against this one's keys.
  // Walking the cache rather than the keys gives the result the cache's order.
  for (const auto& [key, stock] : ShopItemDataDic) {
    if (std::ranges::find(keys, key) != keys.end() && holds(stock->resource_type)) stocks.push_back(stock);
  }
  return stocks;
}

TownTopParam::ItemDataDic TownTopParam::SetEquipmentBuyData(ETownDate townDate, EItemCategory detailID) const {
  ItemDataDic goods;
  // This order is also the order of the lines on the limited tab, where all five share one list.
  for (const EItemCategory category : {EQUIPMENT_WEAPON, EQUIPMENT_ARMOR, EQUIPMENT_ACCESSORY, CHARACTER, MATERIAL}) {
    const auto isOfCategory = [category](int type) { return type == category; };
    SetEquipmentDataDic(townDate, detailID, category, StocksOf(townDate, isOfCategory), goods);
  }
  return goods;
}

TownTopParam::ItemDataDic TownTopParam::SetItemBuyData(ETownDate townDate, EItemCategory detailID) const {
  const auto isMaterial = [](int type) { return type == MATERIAL; };
  ItemDataDic goods;
  Stocks items = StocksOf(townDate, std::not_fn(isMaterial));
  // What is not a material is shown as an item; goods that the item table cannot describe are left off the shelf.
  std::erase_if(items, [](const auto& stock) {
    if (IsInItemTable(*stock)) return false;
    LogError(
        fmt::format("item shop goods is notFound : type = {} , id = {}", stock->resource_type, stock->resource_id));
    return true;
  });
  // Items are filed before materials, so they come first when both land in the limited list.
  SetEquipmentDataDic(townDate, detailID, NORMAL_ITEM, std::move(items), goods);
  SetEquipmentDataDic(townDate, detailID, MATERIAL, StocksOf(townDate, isMaterial), goods);
  return goods;
}

// Materials are held as one record with an amount, whereas each piece of equipment is a record of
// its own. Three pieces with the same master id therefore count as 3, and a material without a
// record counts as 0.
int TownTopParam::GetPossessionNum(EItemCategory eItemCategory, int resourcesID) const {
  if (eItemCategory == MATERIAL) {
    const auto held = std::ranges::find(UserItemMaterial, resourcesID, &API::user_item_material::material_id);
    return held == UserItemMaterial.end() ? 0 : held->amount;
  }
  const auto pieces = OwnedPiece::All(TownTopUtils::GetEItemCategoryToEEquipmentType(eItemCategory));
  return static_cast<int>(std::ranges::count(pieces, resourcesID, &OwnedPiece::masterID));
}

TownTopParam::Stocks TownTopParam::UserItemMaterialFromTownItemDataList(bool isSale) const {
  Stocks stocks;
  for (const API::user_item_material& held : UserItemMaterial) {
    shop_stocks& stock = *stocks.emplace_back(std::make_shared<shop_stocks>(MATERIAL, held.material_id, isSale));
    // What is held doubles as what is left: holding 7 of a material makes a stock with 7
    // remaining.
    stock.possession_num = stock.rest_amount = held.amount;
  }
  return stocks;
}

}  // namespace VL
