#include <gtest/gtest.h>

#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "tests/support/PartsFixture.h"
#include "town/list/PopupTownConfirmBuyAndSell.h"

namespace VL {
namespace {

using TownConfirmTest = PartsFixture;

TownItemPtr CharacterGoods(int characterID) {
  auto stock = std::make_shared<shop_stocks>();
  stock->id = 45;
  stock->resource_type = ToInt(EItemCategory::CHARACTER);
  stock->resource_id = characterID;
  auto row = std::make_shared<TonwItemData>(ETownDate::EQUIPMENT, EItemCategory::CHARACTER, characterID, false, stock);
  row->SELECT_AMOUNT = 1;
  return row;
}

std::string After(PopupTownConfirmBuyAndSell& popup) {
  return popup.GetNode().Find("itemContent/after")->GetComponent<Text>()->GetText();
}

// A character bought a second time turns into the ability points of its rarity, whatever rank the player has taken
// it to: Sera is of rarity 5 with a dynamis, so 27, on the buy page as on the trade page.
TEST_F(TownConfirmTest, ACharacterAlreadyOwnedGivesThePointsOfItsRarity) {
  const auto sera = player.GetCharacter(101);
  ASSERT_TRUE(sera);
  sera->rank = 1;
  const int before = sera->app;
  const PopupTownConfirmBuyAndSell::Selection selection{{0, {CharacterGoods(101)}}};

  const auto buy = Instantiate<PopupTownConfirmBuyAndSell>("PopupTownConfirmBuyAndSell", scene);
  buy->Init_Shop(TownShopPage::BUY, ETownDate::EQUIPMENT, 1000, 500, selection, {});
  EXPECT_EQ(After(*buy), std::to_string(before + 27));

  const auto trade = Instantiate<PopupTownConfirmBuyAndSell>("PopupTownConfirmBuyAndSell", scene);
  trade->Init_Trade(3, TownShopPage::TRADE, ETownDate::TRADE, 10, 8, selection, {});
  EXPECT_EQ(After(*trade), std::to_string(before + 27));
}

}  // namespace
}  // namespace VL
