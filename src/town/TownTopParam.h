#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "base/Singleton.h"
#include "master/records/ShopRecords.h"
#include "net/replies/EventTownBlackSmithIndex.h"
#include "town/TonwItemData.h"
#include "town/TownTopUtils.h"

namespace VL {

/// The town's facilities, and what each of them last sent. It lasts for the whole run.
class TownTopParam : public Singleton<TownTopParam> {
 public:
  using TonwItemData = VL::TonwItemData;
  using Stocks = std::vector<std::shared_ptr<shop_stocks>>;
  using ItemDataDic = OrderedMap<EItemCategory, TownItems>;

  enum class BarRequestStatus { CanAccept, NotCleared, CanReceive, Received };

  struct ShopData {
    struct ShopPageDetail {
      TownShopPage shopPage;
      bool isNew = false;
    };

    std::string shopName;
    ETownDate townDate{};
    std::vector<ShopPageDetail> shopPageDetailList;
    int shopBGID = 0;
    bool isActive = true;
  };

  struct TownBarRequestsData {
    /// A request that the master data lacks gets a blank row, so that it still shows.
    TownBarRequestsData(int requestID, int requestStatus);

    int id;
    BarRequestStatus status;
    StructTownBar structTownBar;
  };

  TownTopParam();

  /// The key of a stock in the cache, such as "ITEM15".
  static std::string StockKey(ETownDate townDate, int stockID);
  /// The sale window of a goods row; 0 when it has none.
  static int GetTownDateID(ETownDate townDate, int id);
  /// With the category INVALID each stock is described as what it holds.
  static TownItems CreateShopStocksFromTownItemData(ETownDate eTownDate, EItemCategory category,
                                                    const Stocks& shopStocks);
  /// Files those of the stocks that belong on the tab `detailID`: all for medals, the limited goods for INVALID (under
  /// that key), and otherwise the ordinary goods.
  static void SetEquipmentDataDic(ETownDate townDate, EItemCategory detailID, EItemCategory category, Stocks shopStocks,
                                  ItemDataDic& itemDataDic);

  /// The goods on a tab of the equipment shop, and of the item shop.
  ItemDataDic SetEquipmentBuyData(ETownDate townDate, EItemCategory detailID) const;
  ItemDataDic SetItemBuyData(ETownDate townDate, EItemCategory detailID) const;
  /// Counts materials and equipment only.
  int GetPossessionNum(EItemCategory eItemCategory, int resourcesID) const;
  Stocks UserItemMaterialFromTownItemDataList(bool isSale) const;

  /// In the order of their buttons.
  OrderedMap<ETownDate, ShopData> ShopDataList;
  /// The stock keys of each facility's last reply.
  std::map<ETownDate, std::vector<std::string>> ShopItemIDDic;
  OrderedMap<std::string, std::shared_ptr<shop_stocks>> ShopItemDataDic;
  API::EventTownBlackSmithIndex BlackSmithIndexData;
  std::vector<TownBarRequestsData> TownBarRequestDataList;
  std::vector<API::user_item_material> UserItemMaterial;
  std::vector<API::user_item_medal> UserItemMedal;

 private:
  template <class Predicate>
  Stocks StocksOf(ETownDate townDate, Predicate holds) const;
};

}  // namespace VL
