/*
 * Checks how TownTopParam sorts a facility's stock into category tabs, and how it counts what the
 * player holds. The tests file goods by hand into the two dictionaries of one TownTopParam, a list
 * of keys per facility and the goods per key. They then ask for the tabs and compare the resource
 * ids of the lines in them.
 */
#include "town/TownTopParam.h"

#include <gtest/gtest.h>

#include "tests/support/PlayerFixture.h"

namespace VL {
namespace {

using enum EItemCategory;

class TownTopParamTest : public VeteranFixture {
 protected:
  void Stock(ETownDate facility, int id, EItemCategory category, int resourceID, int saleClass) {
    const auto stock = std::make_shared<shop_stocks>(category, resourceID, false);
    stock->id = id;
    stock->resource_id = resourceID;
    stock->sale_class_id = saleClass;
    // Both facilities below stock goods under ids 1 and 2, so the key is built from the facility
    // as well as the id. The same key goes into the facility's list and the data dictionary, which
    // is how the two are joined.
    const std::string key = TownTopParam::StockKey(facility, id);
    town.ShopItemIDDic[facility].push_back(key);
    town.ShopItemDataDic[key] = stock;
  }

  static std::vector<int> IDs(const TownItems& lines) {
    std::vector<int> ids;
    for (const TownItemPtr& line : lines) ids.push_back(line->SHOP_STOCK->resource_id);
    return ids;
  }

  TownTopParam town;
};

TEST_F(TownTopParamTest, LimitedGoodsShareOneTabInCategoryOrderAndShopsStayApart) {
  Stock(ETownDate::EQUIPMENT, 1, MATERIAL, 204, 2);
  Stock(ETownDate::EQUIPMENT, 2, EQUIPMENT_WEAPON, 1005, 2);
  Stock(ETownDate::EQUIPMENT, 3, EQUIPMENT_WEAPON, 1001, 1);
  Stock(ETownDate::ITEM, 1, QUEST_ITEM, 20101, 0);
  Stock(ETownDate::ITEM, 2, MATERIAL, 201, 0);

  // Goods of sale class 2 land in the INVALID tab whatever their category. The weapon 1005 comes
  // before the material 204 although it was stocked after it, so the order is by category and not
  // by stocking.
  EXPECT_EQ(IDs(town.SetEquipmentBuyData(ETownDate::EQUIPMENT, INVALID).at(INVALID)), (std::vector{1005, 204}));
  const auto weapons = town.SetEquipmentBuyData(ETownDate::EQUIPMENT, EQUIPMENT_WEAPON);
  EXPECT_EQ(IDs(weapons.at(EQUIPMENT_WEAPON)), std::vector{1001});
  // The limited material 204 is not repeated under MATERIAL. The tab itself still exists, since
  // at() would throw without it.
  EXPECT_TRUE(weapons.at(MATERIAL).empty());

  const auto items = town.SetItemBuyData(ETownDate::ITEM, NORMAL_ITEM);
  // A quest item has no tab of its own here: 20101 is listed under NORMAL_ITEM.
  EXPECT_EQ(IDs(items.at(NORMAL_ITEM)), std::vector{20101});
  EXPECT_EQ(IDs(items.at(MATERIAL)), std::vector{201});
}

TEST_F(TownTopParamTest, TheItemShopLeavesOutGoodsThatTheItemTableCannotDescribe) {
  const struct {
    EItemCategory kind;
    int resourceID;
    bool isShown;
  } cases[] = {{NORMAL_ITEM, 10101, true},   {QUEST_ITEM, 20101, true},       {NORMAL_ITEM, 99999, false},
               {EQUIPMENT_SIGN, 301, false}, {EQUIPMENT_WEAPON, 1001, false}, {CHARACTER, 102, false}};
  // The cases take ids 1 to 6, so 99 for the material below cannot overwrite one of them.
  for (int id = 1; const auto& c : cases) Stock(ETownDate::ITEM, id++, c.kind, c.resourceID, 0);
  Stock(ETownDate::ITEM, 99, MATERIAL, 201, 0);

  // The expected ids follow the order of stocking, here 10101 and then 20101.
  std::vector<int> shown;
  for (const auto& c : cases) {
    if (c.isShown) shown.push_back(c.resourceID);
  }
  TownTopParam::ItemDataDic goods;
  ASSERT_NO_THROW(goods = town.SetItemBuyData(ETownDate::ITEM, NORMAL_ITEM));
  EXPECT_EQ(IDs(goods.at(NORMAL_ITEM)), shown);
  EXPECT_EQ(IDs(goods.at(MATERIAL)), std::vector{201});
}

TEST_F(TownTopParamTest, CountsWhatThePlayerHolds) {
  EXPECT_EQ(town.GetPossessionNum(EQUIPMENT_WEAPON, 1001), 8);
  EXPECT_EQ(town.GetPossessionNum(CHARACTER, 102), 0);
  // Nothing held counts as 0 and is no error.
  EXPECT_EQ(town.GetPossessionNum(MATERIAL, 201), 0);

  town.UserItemMaterial.emplace_back(1, 201, 7);
  EXPECT_EQ(town.GetPossessionNum(MATERIAL, 201), 7);
  EXPECT_EQ(town.UserItemMaterialFromTownItemDataList(true).at(0)->rest_amount, 7);
}

TEST_F(TownTopParamTest, ARequestThatTheMasterDataLacksStillShows) {
  const TownTopParam::TownBarRequestsData request(99999, 2);
  // The id is kept as given even though no master row stands behind it, and the request can still
  // be received.
  EXPECT_EQ(request.structTownBar.id, 99999);
  EXPECT_EQ(request.status, TownTopParam::BarRequestStatus::CanReceive);
}

}  // namespace
}  // namespace VL
