#pragma once

#include <memory>
#include <string>
#include <vector>

#include "net/replies/shop_stocks.h"

namespace VL {

/// One line of any town list.
struct TonwItemData {
  TonwItemData(ETownDate eTownData, EItemCategory itemCategory, int resourceID, bool isLock,
               std::shared_ptr<shop_stocks> shopStocks);

  /// What the stock holds, which need not be the category that the line is filed under.
  EItemCategory StockCategory() const { return static_cast<EItemCategory>(SHOP_STOCK->resource_type); }

  std::string ITEM_NAME;
  std::string ICON_PATH;
  int RARITY = 0;
  /// The `sort` of the goods' master row; 0 when there is none.
  int ORDER = 0;
  bool IS_LOCK = false;
  /// Shared with the stock cache. In a list of owned things its `id` is the player's own.
  std::shared_ptr<shop_stocks> SHOP_STOCK;
  int SELECT_AMOUNT = 0;
};

/// A list shares its lines with its cells, which write the chosen amounts into them.
using TownItemPtr = std::shared_ptr<TonwItemData>;
using TownItems = std::vector<TownItemPtr>;

}  // namespace VL
