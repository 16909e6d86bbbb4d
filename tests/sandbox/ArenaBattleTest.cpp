/*
 * Runs the server's arena battle directly, without a socket. For each visit the server's clock is
 * set and a new ArenaBattle is built on the player's data, so what happened earlier lives in that
 * data and not in the object. Advance brings the battle up to the current time and returns the
 * events that this caused. Times have to move forward within a test, as they do in a real match.
 */
#include <functional>

#include "sandbox/server/ArenaBattle.h"
#include "tests/support/ApiFixture.h"

namespace VL {
namespace {

using Sandbox::ArenaBattle;

/// The veteran's guild fights at 21:00 every day.
const DateTime BATTLE_BEGIN(2026, 4, 15, 21, 0, 0);

class ArenaBattleTest : public ApiFixture {
 protected:
  /// Runs `body` on the battle as the server has it at that time, and keeps what it changed.
  void At(DateTime now, const std::function<void(ArenaBattle&)>& body) {
    server.SetNow(now);
    server.ChangePlayer([&](Sandbox::Call& call) {
      // The battle lives as long as this call. Whatever a test wants to keep must be copied out of
      // body, as AdvanceAt does with the events.
      ArenaBattle battle(call);
      body(battle);
    });
  }

  std::vector<ArenaBattle::Event> AdvanceAt(DateTime now) {
    std::vector<ArenaBattle::Event> events;
    At(now, [&](ArenaBattle& battle) { events = battle.Advance(); });
    return events;
  }

  static std::vector<std::string> Names(const std::vector<ArenaBattle::Event>& events) {
    std::vector<std::string> names;
    for (const auto& [name, args] : events) names.push_back(name);
    return names;
  }

  /// Leaves one guild's guardian with that much of its health.
  void Wound(bool isOwn, double share) {
    // Uses the server's present time and does not call Advance, so nothing else happens in the
    // battle. The guild is changed in place through the reference.
    At(server.Now(), [&](ArenaBattle& battle) {
      Json& guardian = (isOwn ? battle.OwnGuild() : battle.RivalGuild())["guardian"];
      // The product is cut to a whole number: half of 101 is 50. A share of 0 fells the guardian.
      guardian["hp"] = static_cast<int>(guardian.value("max_hp", 0) * share);
    });
  }
};

TEST_F(ArenaBattleTest, ThereIsNoneToJoinOutsideTheMatch) {
  server.SetNow(DateTime(2026, 4, 15, 10, 0, 0));
  // The constructor itself refuses. The braces matter, because ArenaBattle(call); would be read as
  // declaring a variable named call.
  EXPECT_THROW(server.ChangePlayer([](Sandbox::Call& call) { ArenaBattle{call}; }), Sandbox::Refusal);
}

TEST_F(ArenaBattleTest, TheJoinDescribesBothGuildsThePlayerAndTheFirstRound) {
  Json answer;
  // Joining is possible five minutes ahead, and the answer already describes round 1.
  At(BATTLE_BEGIN - TimeSpan(0, 5, 0), [&](ArenaBattle& battle) { answer = battle.Answer(); });
  const Json& field = answer.at("battle_field");
  EXPECT_EQ(field.at("round_no"), 1);
  EXPECT_EQ(field.at("round_begin_at"), "2026-04-15 21:00:00");
  EXPECT_EQ(field.at("round_end_at"), "2026-04-15 21:05:00");
  // Three rounds of five minutes and two intervals of two take 19 minutes, so the battle's stated
  // end lies one minute after the last round could end.
  EXPECT_EQ(field.at("battle_end_at"), "2026-04-15 21:20:00");
  ASSERT_EQ(field.at("guilds").size(), 2u);
  // The own guild comes first in the list.
  const Json& own = field.at("guilds").at(0);
  EXPECT_EQ(own.at("guild_id"), answer.at("guild_id"));
  const int playerID = answer.at("user_id");
  int fronts = 0;
  bool hasPlayer = false;
  for (const Json& member : own.at("members")) {
    hasPlayer = hasPlayer || member.at("user_id") == playerID;
    if (member.at("role") == 1) ++fronts;
  }
  EXPECT_TRUE(hasPlayer);
  EXPECT_LE(fronts, 5);
  EXPECT_FALSE(own.at("guardian").at("active_skill_charge_list").empty()) << "the guardian's skills are offered";
  ASSERT_FALSE(answer.at("unit").empty()) << "the unit chosen for the arena";
  EXPECT_FALSE(answer.at("unit").at(0).at("active_skills").empty());
}

TEST_F(ArenaBattleTest, OthersActWhileARoundRunsAndCatchingUpShowsOnlyTheLatest) {
  // Five seconds into the round nobody has acted yet; by 13 seconds somebody has.
  EXPECT_TRUE(AdvanceAt(BATTLE_BEGIN + TimeSpan(0, 0, 5)).empty());
  const auto first = AdvanceAt(BATTLE_BEGIN + TimeSpan(0, 0, 13));
  ASSERT_FALSE(first.empty());
  const Json& action = first.back().second;
  EXPECT_EQ(first.back().first, "skill_exe_result");
  const Json& hit = action.at("skill_exe_result").at("results").at(0);
  EXPECT_LT(hit.at("effects").at(0).at("effect_value").get<int>(), 0) << "a blow";
  EXPECT_TRUE(action.at("battle_field").contains("guilds")) << "the field as the blow left it";

  // Almost four minutes are caught up in one call, yet at most three actions are reported. The
  // time is still inside round 1, which ends at 21:05.
  const auto late = Names(AdvanceAt(BATTLE_BEGIN + TimeSpan(0, 4, 0)));
  EXPECT_LE(std::ranges::count(late, "skill_exe_result"), 3);
  EXPECT_GE(std::ranges::count(late, "skill_exe_result"), 1);
}

TEST_F(ArenaBattleTest, TheGuardianWithMoreHealthLeftWinsTheRoundAndTwoWinsEndTheBattle) {
  int ownID = 0;
  At(BATTLE_BEGIN, [&](ArenaBattle& battle) { ownID = battle.OwnGuildID(); });
  // Just before each end the rival's guardian is felled and the own one is whole.
  const auto winRound = [&](TimeSpan end) {
    // The battle is caught up first and the health set afterwards. The other way round, the
    // actions of the skipped minutes would still strike the guardians and could change who wins.
    AdvanceAt(BATTLE_BEGIN + end - TimeSpan(0, 0, 1));
    Wound(true, 1.0);
    Wound(false, 0.0);
    return AdvanceAt(BATTLE_BEGIN + end + TimeSpan(0, 0, 1));
  };

  const auto first = winRound(TimeSpan(0, 5, 0));
  ASSERT_EQ(Names(first).back(), "round_end");
  const Json& changed = first.back().second.at("battle_field");
  ASSERT_EQ(changed.at("round_results").size(), 1u);
  EXPECT_EQ(changed.at("round_results").at(0).at("win_guild_id"), ownID);
  EXPECT_EQ(changed.at("round_no"), 2);
  EXPECT_EQ(changed.at("round_begin_at"), "2026-04-15 21:07:00") << "after two minutes of interval";
  EXPECT_EQ(changed.at("is_battle_end"), 0);
  Json guardianHp;
  // It is now one second after the round's end and still before 21:07, so the health is restored
  // when the round ends and not when the next one begins.
  At(server.Now(), [&](ArenaBattle& battle) { guardianHp = battle.RivalGuild()["guardian"]["hp"]; });
  EXPECT_GT(guardianHp.get<int>(), 0) << "the next round's guardian comes whole";

  // Round 2 ends at 12 minutes: five of round 1, two of interval and five of its own.
  const auto second = winRound(TimeSpan(0, 12, 0));
  ASSERT_EQ(Names(second).back(), "round_end");
  EXPECT_EQ(second.back().second.at("battle_field").at("is_battle_end"), 1) << "two of three rounds won";
  // A third round would have run from 21:14 to 21:19 and ended before this time, so the silence
  // shows that it was not played.
  EXPECT_TRUE(AdvanceAt(BATTLE_BEGIN + TimeSpan(0, 19, 50)).empty()) << "nothing more happens";
}

}  // namespace
}  // namespace VL
