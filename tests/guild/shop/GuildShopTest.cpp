/*
 * Checks when a shop entry may be ticked, given the coins and the entries ticked so far.
 */
#include <gtest/gtest.h>

#include "guild/shop/PopupGuildTopGuildShop.h"

namespace VL {
namespace {

TEST(GuildShopTicks, AnEntryFitsWithinTheCoinsAndTenAndATickedOneCanAlwaysBeUnticked) {
  struct Case {
    bool isTicked;
    int price;
    std::int64_t total;
    int count;
    bool canTick;
  };
  constexpr std::int64_t COINS = 1800;
  // A new tick may use the coins up exactly: 1500 + 300 = 1800 passes and 1801 doesn't. The tenth
  // entry passes, an eleventh doesn't.
  for (const Case& c :
       {Case{false, 300, 1500, 5, true}, Case{false, 301, 1500, 5, false}, Case{true, 301, 1800, 5, true},
        Case{false, 10, 900, 10, false}, Case{true, 10, 900, 10, true}, Case{false, 10, 900, 9, true}}) {
    EXPECT_EQ(PopupGuildTopGuildShop::CanTick(c.isTicked, c.price, c.total, COINS, c.count), c.canTick)
        << c.isTicked << " " << c.price << " " << c.total << " " << c.count;
  }
}

}  // namespace
}  // namespace VL
