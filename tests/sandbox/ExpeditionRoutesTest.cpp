/*
 * Sends expedition requests through the game's own API client to the sandbox server and checks
 * both the replies and the player data on the two sides. A refused request shows as a null reply.
 * The veteran begins with party 1 back but not collected and party 2 still on its way, and each
 * test builds on that state.
 */
#include "tests/support/ApiFixture.h"

namespace VL {
namespace {

using ExpeditionRoutesTest = ApiFixture;

TEST_F(ExpeditionRoutesTest, APartyTakesOnlyFreeRegularCharactersAndComesBackWithItsRewards) {
  ASSERT_FALSE(Ask(api().SendExpeditionTopApi()).is_null());
  // Returns whether the server took the start. After a refusal the game is launched again, so the
  // next attempt begins from freshly loaded player data.
  const auto starts = [&](int party, const std::vector<int>& members, int x, int y, int term, int extra = 0) {
    const bool isStarted = !Ask(api().SendExpeditionStartApi(1, x, y, term, party, members, extra)).is_null();
    if (!isStarted) Launch();
    return isStarted;
  };
  // Party 2 has to be called home first; otherwise the starts below would be refused for the party
  // and not for the reason each one names.
  ASSERT_FALSE(Ask(api().SendExpeditionRetireApi(2)).is_null());
  EXPECT_FALSE(starts(2, {1101}, 1, 3, 4)) << "in party 1, which is back but not collected";
  EXPECT_FALSE(starts(2, {102}, 1, 3, 4)) << "a dynamis character";
  EXPECT_FALSE(starts(2, {1201}, 1, 3, 6)) << "not the term of an unfinished square";
  EXPECT_FALSE(starts(2, {1201}, 1, 1, 2)) << "a square that is not open";
  EXPECT_FALSE(starts(2, {1201, 1301}, 1, 3, 4, 4)) << "more places than can be bought";
  EXPECT_FALSE(starts(1, {1201}, 1, 3, 4)) << "a party that is not home";
  EXPECT_FALSE(starts(2, {1401}, 1, 3, 4)) << "also in party 1";
  EXPECT_TRUE(starts(2, {1201, 1301}, 1, 3, 4, 1));
  // Checked after all the refusals, so it also shows that they cost nothing: only the one accepted
  // start took 1000 gold.
  EXPECT_EQ(player()._user_status->GetGold(), 250000 - 1000);
  EXPECT_EQ(player().GetCharacter(1201)->is_in_expedition, 1);
  EXPECT_TRUE(Ask(api().SendExpeditionResultApi(2)).is_null()) << "still on its way";
  Launch();

  // The term of 4 counts hours, and the party is back at exactly the end of it, not only after it.
  clock.Advance(TimeSpan::FromHours(4));
  const Json reply = Ask(api().SendExpeditionResultApi(2));
  ASSERT_FALSE(reply.is_null());
  EXPECT_GT(reply.at("progress").get<int>(), 60);
  EXPECT_FALSE(reply.at("rewards").empty());
  EXPECT_EQ(server.Player()["expedition_parties"]["2"]["is_received"], 1);
  EXPECT_TRUE(Ask(api().SendExpeditionResultApi(2)).is_null()) << "collected once only";
}

TEST_F(ExpeditionRoutesTest, SuppliesBringAPartyOnItsWayHomeSooner) {
  // Reads the end from the server's stored player, so the reply can be compared with what was
  // really saved.
  const auto endOfParty2 = [&] {
    return DateTime::Parse(server.Player()["expedition_parties"]["2"]["end_at"].get<std::string>());
  };
  const DateTime before = endOfParty2();
  const Json reply = Ask(api().SendItemUseApi({40102}, {1}, 2));
  ASSERT_FALSE(reply.is_null());
  // One piece of 40102 takes three hours off the way home.
  EXPECT_EQ(endOfParty2(), before - TimeSpan::FromHours(3));
  EXPECT_EQ(reply.at("target").at("end_at"), endOfParty2().ToString());
  EXPECT_TRUE(Ask(api().SendItemUseApi({40101}, {1}, 1)).is_null()) << "party 1 is back already";
}

TEST_F(ExpeditionRoutesTest, AThirdPartyIsTheLast) {
  ASSERT_FALSE(Ask(api().SendExpeditionExtendPartySlotApi()).is_null());
  EXPECT_EQ(player()._user_status->max_expedition_party_num, 3);
  EXPECT_EQ(player()._user_status->GetGem(), 3000 - 1500);
  // Three parties are the limit, so a second extension is refused although 1500 gems are left
  // after the first.
  EXPECT_TRUE(Ask(api().SendExpeditionExtendPartySlotApi()).is_null());
}

}  // namespace
}  // namespace VL
