/*
 * Checks reading and saving the order of a guild's guardians through the API. An order is accepted
 * only as a rearrangement of the guardians that the guild already has, and only from a member
 * whose post allows it. Each test reads the order back, so a refusal must also leave the stored
 * order alone.
 */
#include "base/DictionaryExtension.h"
#include "tests/support/ApiFixture.h"

namespace VL {
namespace {

using GuildBattleGuardianRoutes = ApiFixture;

std::vector<int> Order(const Json& reply) {
  std::vector<int> ids;
  for (const Json& guardian : SafeLoad<JsonList>(reply, "guild_guardians")) ids.push_back(guardian.at("guardian_id"));
  return ids;
}

// The veteran leads the guild, whose post may change the guardians.
TEST_F(GuildBattleGuardianRoutes, OnlyANewOrderOfTheSameGuardiansIsTaken) {
  EXPECT_EQ(Order(Ask(api().SendGuildBattleGuardianTopApi())), (std::vector<int>{1, 2, 3}));
  // One guardian missing, an unknown one, the right count with one repeated, and a complete order
  // with one too many.
  for (const std::vector<int>& wrong : {std::vector<int>{3, 2}, {3, 2, 4}, {1, 1, 2}, {3, 2, 1, 1}}) {
    EXPECT_TRUE(Ask(api().SendGuildBattleGuardianSetApi(wrong)).is_null()) << wrong.size();
  }
  ASSERT_TRUE(Ask(api().SendGuildBattleGuardianSetApi({3, 2, 1})).is_object());
  Launch();
  const Json reply = Ask(api().SendGuildBattleGuardianTopApi());
  EXPECT_EQ(Order(reply), (std::vector<int>{3, 2, 1}));
  // The numbers follow the position and start at 1: guardian 3 now stands first and so carries
  // number 1.
  EXPECT_EQ(SafeLoad<JsonList>(reply, "guild_guardians")->at(0).at("no"), 1);
}

TEST_F(GuildBattleGuardianRoutes, AMemberWhosePostMayNotChangeThemOnlyLooks) {
  // Takes the post away directly in the server's account, as the veteran would otherwise be
  // allowed to save.
  server.ChangePlayer([](Sandbox::Call& call) { call.account["my_guild"]["my_post"] = 0; });
  EXPECT_EQ(Order(Ask(api().SendGuildBattleGuardianTopApi())), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(Ask(api().SendGuildBattleGuardianSetApi({3, 2, 1})).is_null());
  EXPECT_EQ(Order(Ask(api().SendGuildBattleGuardianTopApi())), (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace VL
