/*
 * Builds a line of a town list: its name, icon and rarity come from the resource, its order from
 * the shop's master row.
 */
#include "town/TonwItemData.h"

#include "assets/ResourceContents.h"
#include "master/DBManager.h"
#include "master/records/ShopRecords.h"

namespace VL {
namespace {

int OrderOf(ETownDate facility, int goodsID) {
  const auto sortOf = [](const auto* row) { return row ? row->sort : 0; };
  const DBManager& master = DBManager::Inst();
  switch (facility) {
    case ETownDate::TRADE: return sortOf(master.GetTownTradeShopTop_ID(goodsID));
    case ETownDate::ITEM: return sortOf(master.GetTownItemShop_ID(goodsID));
    case ETownDate::EQUIPMENT: return sortOf(master.GetTownEquipmentShop_ID(goodsID));
    default: return 0;
  }
}

}  // namespace

// The stock must not be null. ORDER reads its id before SHOP_STOCK takes the pointer, which holds
// only while ORDER is declared first.
TonwItemData::TonwItemData(ETownDate eTownData, EItemCategory itemCategory, int resourceID, bool isLock,
                           std::shared_ptr<shop_stocks> shopStocks)
    : ORDER(OrderOf(eTownData, shopStocks->id)), IS_LOCK(isLock), SHOP_STOCK(std::move(shopStocks)) {
  const auto content = ResourceContents::GetContentData(itemCategory, resourceID);
  ITEM_NAME = content.name;
  ICON_PATH = content.spritePath;
  RARITY = content.rarity;
}

}  // namespace VL
