/*
 * Sends requests to open ability panels to the sandbox server, checking one reason for refusal at
 * a time around a single success.
 */
#include "tests/support/ApiFixture.h"

namespace VL {
namespace {

using AbilityBoardTest = ApiFixture;

TEST_F(AbilityBoardTest, OpensOnlyWhatIsReachedUnlockedAndPaidFor) {
  // A null answer means refusal, after which the game is launched again before the next request.
  const auto opens = [&](int characterId, int panelId, int x, int y) {
    const bool isOpened = !Ask(api().SendAbilityPanelOpenApi(characterId, panelId, {x}, {y})).is_null();
    if (!isOpened) Launch();
    return isOpened;
  };
  EXPECT_FALSE(opens(102, 1, 4, 5)) << "not reached";
  EXPECT_FALSE(opens(501, 3, 4, 4)) << "no points";
  EXPECT_TRUE(opens(102, 1, 5, 5));
  EXPECT_FALSE(opens(102, 1, 5, 5)) << "open already";
  EXPECT_FALSE(opens(102, 1, 5, 6)) << "locked";
  // One of the five requests succeeded, so these values reflect a single payment.
  EXPECT_EQ(player().GetCharacter(102)->app, 118);
  EXPECT_EQ(player().GetCharacter(102)->hp, 20);
}

}  // namespace
}  // namespace VL
