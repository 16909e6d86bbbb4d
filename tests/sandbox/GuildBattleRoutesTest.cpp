/*
 * Moves a test clock through a guild battle day and checks what the battle page, the entries, the
 * rewards and the history say at each hour. The state of a battle follows from the clock and the
 * windows that the guild has entered, so most tests wait for a moment and then ask for the page.
 * Visiting the page is not free of effects: the first visit after a finished battle uses up its
 * result.
 */
#include <gmock/gmock.h>

#include "base/DictionaryExtension.h"
#include "sandbox/server/ArenaBattle.h"
#include "tests/support/ApiFixture.h"

namespace VL {
namespace {

// The journeys' clock starts at 10:00; the veteran's guild has entered the windows of 12:00 and 21:00.
class GuildBattleRoutes : public ApiFixture {
 protected:
  using ApiFixture::ApiFixture;

  // Each call is a real visit to the page, so a reply that is needed twice has to be kept in a
  // variable.
  Json Arena() { return Ask(api().SendGuildBattleTopApi()); }
  // Advances by the difference to the wanted time on the fixed day: from 10:00, WaitUntil(11, 10)
  // moves the clock by 70 minutes. Within a test the times must therefore rise. The step
  // afterwards lets the game run on at the new time.
  void WaitUntil(int hour, int minute) {
    clock.Advance(DateTime(2026, 4, 15, hour, minute, 0) - clock.Now());
    Step();
  }
};

TEST_F(GuildBattleRoutes, TheClockMatchesTheGuildFightsAndTalliesAroundAnEnteredWindow) {
  // One time of day with the status expected then; isMatched tells whether a rival must be
  // present.
  struct Moment {
    int hour, minute, status;
    bool isMatched;
  };
  // The status is 1 from 11:00, an hour before the window, 2 from 12:00, 3 at 12:25 and 0 again at
  // 12:30. At 12:30 no rival is shown although 21:00 is entered too, because that window is not
  // matched yet.
  for (const Moment& moment : {Moment{10, 30, 0, false}, Moment{11, 0, 1, true}, Moment{11, 55, 1, true},
                               Moment{12, 0, 2, true}, Moment{12, 25, 3, true}, Moment{12, 30, 0, false}}) {
    SCOPED_TRACE(testing::Message() << moment.hour << ":" << moment.minute);
    WaitUntil(moment.hour, moment.minute);
    const Json arena = Arena();
    EXPECT_EQ(arena.at("guild_battle_status"), moment.status);
    EXPECT_EQ(arena.at("guild_battle_entries"), Json({12, 21}));
    EXPECT_EQ(arena.contains("rival_guild"), moment.isMatched);
    // The key may be missing while there is no match, hence the empty default.
    EXPECT_EQ(arena.value("battle_begin_at", ""), moment.isMatched ? "2026-04-15 12:00:00" : "");
    EXPECT_EQ(Ask(api().SendHomeTopApi()).at("is_matching"), moment.isMatched) << "the home page agrees";
  }
}

TEST_F(GuildBattleRoutes, TheRivalIsAnotherGuildAndTheSameAllThroughTheBattle) {
  WaitUntil(11, 10);
  const Json rival = Arena().at("rival_guild");
  EXPECT_NE(rival.at("id"), Arena().at("guild").at("id"));
  EXPECT_EQ(rival.at("strategy_comment"), "") << "the rival's plans are its own";
  WaitUntil(12, 10);
  EXPECT_EQ(Arena().at("rival_guild").at("id"), rival.at("id"));
}

TEST_F(GuildBattleRoutes, EntriesAndModeAreSavedAndLockedWhileMatched) {
  // The three places stand for the windows of 12:00, 21:00 and 23:00 in this order, and an empty
  // place leaves its window out. That is why 21 in the first place is refused below.
  const Json beginner = Ask(api().SendGuildBattleDoEntryApi(1, {std::nullopt, 21, 23}));
  ASSERT_TRUE(beginner.is_object());
  EXPECT_EQ(beginner.at("rank"), 1);
  EXPECT_TRUE(Ask(api().SendGuildBattleDoEntryApi(2, {21, std::nullopt, std::nullopt})).is_null())
      << "a window in the wrong place";
  EXPECT_TRUE(Ask(api().SendGuildBattleDoEntryApi(3, {})).is_null()) << "no such mode";
  Launch();
  EXPECT_EQ(Arena().at("guild_battle_entries"), Json({21, 23}));
  const Json guild = Ask(api().SendGuildTopApi());
  EXPECT_EQ(guild.at("guild_recruit").at("entry_12"), 0) << "the guild pages show the same entries";
  EXPECT_EQ(guild.at("guild").at("rank"), 1);
  EXPECT_EQ(guild.at("rank_up_flag"), 0) << "a chosen mode is no change of rank";
  // Mode 1 showed rank 1, and mode 2 brings back the guild's own rank 4. This call also enters
  // 12:00 again, without which 11:30 would not be a matched time and nothing would be locked.
  EXPECT_EQ(Ask(api().SendGuildBattleDoEntryApi(2, {12, std::nullopt, 23})).at("rank"), 4) << "its old rank back";

  WaitUntil(11, 30);
  EXPECT_TRUE(Ask(api().SendGuildBattleDoEntryApi(2, {})).is_null());
  EXPECT_TRUE(Ask(api().SendGuildBattleRoleRequestApi(2)).is_null());
  EXPECT_EQ(Arena().at("guild_battle_entries"), Json({12, 23}));
}

TEST_F(GuildBattleRoutes, TheStrategyMessageAndRowRequestsStay) {
  const Json before = Arena();
  EXPECT_EQ(before.at("regular_request_count"), 3);
  EXPECT_EQ(before.at("support_request_count"), 2);
  EXPECT_EQ(before.at("role_request"), 1);
  // The player's own request moves from one row to the other, so 3 and 2 become 2 and 3 and the
  // sum stays 5.
  const Json counts = Ask(api().SendGuildBattleRoleRequestApi(2));
  EXPECT_EQ(counts.at("regular_request_count"), 2);
  EXPECT_EQ(counts.at("support_request_count"), 3);
  EXPECT_TRUE(Ask(api().SendGuildBattleRoleRequestApi(0)).is_null());

  EXPECT_TRUE(Ask(api().SendGuildBattleEditApi("今夜は後衛を厚めに")).is_object());
  // The refused text of 301 characters must not replace the message saved just before, which is
  // read back after the launch.
  EXPECT_TRUE(Ask(api().SendGuildBattleEditApi(std::string(301, 'a'))).is_null());
  Launch();
  const Json after = Arena();
  EXPECT_EQ(after.at("guild").at("strategy_comment"), "今夜は後衛を厚めに");
  EXPECT_EQ(after.at("role_request"), 2);
  EXPECT_EQ(after.at("support_request_count"), 3);
}

TEST_F(GuildBattleRoutes, RewardsComeFromTheSeasonUnderWay) {
  const Json arena = Arena();
  EXPECT_EQ(arena.at("bp"), 1250);
  // These are exact row counts, so a change to the reward rows of this season has to be followed
  // here.
  EXPECT_EQ(arena.at("bp_rewards").size(), 8u);
  EXPECT_EQ(arena.at("rank_win_rewards").size(), 18u);
  EXPECT_EQ(arena.at("rank_win_rewards").at(0).at("active_member_num"), 0);
  EXPECT_EQ(arena.at("rank_participation_rewards").size(), 66u);
  EXPECT_EQ(arena.at("banners"), Json({901, 902}));
}

TEST_F(GuildBattleRoutes, ThePageAndTheBattleFieldTheGuardiansInTheOrderLastSaved) {
  const auto order = [](const Json& guardians) {
    std::vector<int> ids;
    for (const Json& guardian : guardians) ids.push_back(guardian.at("guardian_id"));
    return ids;
  };
  EXPECT_EQ(order(Arena().at("guild_guardians")), (std::vector<int>{1, 2, 3}));
  ASSERT_TRUE(Ask(api().SendGuildBattleGuardianSetApi({3, 2, 1})).is_object());
  EXPECT_EQ(order(Arena().at("guild_guardians")), (std::vector<int>{3, 2, 1}));
  WaitUntil(12, 1);
  // Guardian ids start at 1, so the 0 would show that the server never ran the function.
  int first = 0;
  // The battle is built from a server call, which only exists inside ChangePlayer, so the id is
  // carried out through the captured variable.
  server.ChangePlayer(
      [&](Sandbox::Call& call) { first = Sandbox::ArenaBattle(call).OwnGuild().at("guardian").at("guardian_id"); });
  EXPECT_EQ(first, 3) << "the first round's guardian";
}

TEST_F(GuildBattleRoutes, AFinishedBattleGreetsTheNextVisitOnceAndJoinsTheGuildsHistory) {
  WaitUntil(12, 1);
  // The player joins and leaves; the battle goes on by the clock.
  server.ChangePlayer([](Sandbox::Call& call) { Sandbox::ArenaBattle{call}; });
  WaitUntil(12, 25);
  // This visit comes before the tally is over and must not use up the result, which the visit at
  // 12:30 still has to find.
  EXPECT_FALSE(Arena().contains("battle_result_cache")) << "not while it is tallied";
  WaitUntil(12, 30);
  const Json arena = Arena();
  ASSERT_TRUE(arena.contains("battle_result_cache"));
  const Json record = arena.at("battle_result_cache");
  const int guildID = arena.at("guild").at("id");
  EXPECT_EQ(record.at("guild").at("id"), guildID);
  EXPECT_EQ(record.at("date"), "2026-04-15 12:00:00");
  ASSERT_GE(record.at("details").size(), 2u);
  int ownWins = 0, rivalWins = 0;
  for (const Json& round : record.at("details")) {
    EXPECT_EQ(round.at("period"), 300);
    EXPECT_NE(round.at("guardian_id_a"), 0) << "the own guild's guardian";
    EXPECT_NE(round.at("guardian_id_a"), round.at("guardian_id_b"));
    // A round names the id of the guild that won it. A round that names neither guild counts for
    // nobody.
    if (round.at("result") == guildID) ++ownWins;
    if (round.at("result") == record.at("rival_guild").at("id")) ++rivalWins;
  }
  // The guild with more rounds wins the battle, and equal counts give 0: 3 to 1 names the own
  // guild, 2 to 2 names none. The numbers are wrapped in Json so that all branches of the choice
  // have one type.
  EXPECT_EQ(record.at("result"), ownWins > rivalWins   ? Json(guildID)
                                 : rivalWins > ownWins ? record.at("rival_guild").at("id")
                                                       : Json(0));
  EXPECT_FALSE(Arena().contains("battle_result_cache")) << "shown once";

  const Json history = Ask(api().SendGuildBattleRecordApi(guildID)).at("guild_battle_records");
  EXPECT_EQ(history.at(0), record) << "the newest of the guild's battles";
  // The new record and seven others.
  EXPECT_EQ(history.size(), 8u);
  EXPECT_TRUE(Ask(api().SendGuildBattleActionLogApi(record.at("match_id"), 1, 1)).is_object());
}

class NewPlayerGuildBattleRoutes : public GuildBattleRoutes {
 protected:
  // Starts from the new player's save instead of the veteran's.
  NewPlayerGuildBattleRoutes() : GuildBattleRoutes("new") {}
};

TEST_F(NewPlayerGuildBattleRoutes, AGuildWithoutEntriesIsNeverMatched) {
  const Json arena = Arena();
  EXPECT_EQ(arena.at("guild_battle_entries"), Json::array());
  EXPECT_EQ(arena.at("guild").at("strategy_comment"), "");
  EXPECT_EQ(arena.at("party").at("unit_name"), "") << "no unit chosen";
  // For the veteran's guild this time falls into a running battle with status 2.
  WaitUntil(12, 5);
  EXPECT_EQ(Arena().at("guild_battle_status"), 0);
}

}  // namespace
}  // namespace VL
