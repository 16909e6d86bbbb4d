/*
 * Checks what the guild shop offers, what a purchase costs and who may use it. A purchase is a
 * list of stock ids that succeeds or fails as a whole, paid from the guild's points. The player's
 * post decides separately about looking and buying.
 */
#include <gmock/gmock.h>

#include "base/DictionaryExtension.h"
#include "tests/support/ApiFixture.h"

namespace VL {
namespace {

class GuildShopRoutes : public ApiFixture {
 protected:
  Json Shop() { return Ask(api().SendGuildShopTopApi()); }
  int Points() { return Shop().at("guild").at("point"); }
  // How many of the goods behind a stock entry the player holds, or -1 when the shop does not
  // offer that entry.
  int Held(int stockID) {
    const Json shop = Shop();
    for (const Json& stock : shop.at("shop_stocks")) {
      if (stock.at("id") == stockID) return stock.at("possession_num");
    }
    return -1;
  }
};

TEST_F(GuildShopRoutes, TheShopOffersWhatTheGuildsLevelAllows) {
  const Json shop = Shop();
  EXPECT_EQ(shop.at("guild").at("point"), 1800);
  std::vector<int> ids;
  for (const Json& stock : shop.at("shop_stocks")) ids.push_back(stock.at("id"));
  EXPECT_EQ(ids.size(), 17u);
  EXPECT_THAT(ids, testing::Not(testing::Contains(16))) << "the dragon scale wants guild level 15";
}

TEST_F(GuildShopRoutes, ABuySpendsTheGuildsCoinsAndGrantsTheGoods) {
  const int potionsBefore = Held(6);
  const Json reply = Ask(api().SendGuildShopBuyApi({7, 3, 6}));
  ASSERT_TRUE(reply.is_object());
  // The three prices add up to 530, which leaves the 1270 read again after the launch.
  EXPECT_EQ(reply.at("guild").at("point"), 1800 - 110 - 380 - 40);
  Launch();
  EXPECT_EQ(Points(), 1270);
  EXPECT_EQ(Held(6), potionsBefore + 1);
}

TEST_F(GuildShopRoutes, WhatCannotBeBoughtSpendsNothing) {
  // An empty list, a level not reached, an unknown id, the same id twice and eleven entries at
  // once. In {16, 1} a single bad entry spoils the whole list.
  const std::vector<std::vector<int>> refused = {
      {}, {16}, {999}, {5, 5}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {16, 1}, {11, 15, 14, 13, 12, 10, 5, 3, 2}};
  for (const std::vector<int>& ids : refused) EXPECT_TRUE(Ask(api().SendGuildShopBuyApi(ids)).is_null());
  EXPECT_EQ(Points(), 1800);
}

TEST_F(GuildShopRoutes, APostWithoutTheRightToBuyMayOnlyLook) {
  // The publicist may look at the shop but not buy; a member without a post may not even look.
  server.ChangePlayer([](Sandbox::Call& call) { call.account["my_guild"]["my_post"] = 4; });
  EXPECT_TRUE(Shop().is_object());
  EXPECT_TRUE(Ask(api().SendGuildShopBuyApi({1})).is_null());
  server.ChangePlayer([](Sandbox::Call& call) { call.account["my_guild"]["my_post"] = 0; });
  EXPECT_TRUE(Shop().is_null());
  // Read from the server's data, because this member can no longer open the shop to see the
  // points.
  EXPECT_EQ(server.Player()["my_guild"]["point"], 1800);
}

}  // namespace
}  // namespace VL
