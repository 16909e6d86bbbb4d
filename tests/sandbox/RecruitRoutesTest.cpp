/*
 * Plays both sides of recruiting against the sandbox server: a player who looks for a guild, and a
 * guild that looks for players. Each test sends requests through the client's API and reads the
 * JSON that Ask returns, where null means the server refused and an object means it agreed. What
 * one request changes is there for the next, so the order of the requests within a test is part of
 * what it checks. Several tests repeat a request to show that the second one finds a different
 * state.
 */
#include <gmock/gmock.h>

#include "tests/support/ApiFixture.h"

namespace VL {
namespace {

// Starts from the account named "new", which can still ask to join a guild.
class PlayerRecruitRoutes : public ApiFixture {
 protected:
  PlayerRecruitRoutes() : ApiFixture("new") {}
};

// Keeps the fixture's own account, which has to belong to a guild, since the tests read that
// guild's id and act in its name.
class GuildRecruitRoutes : public ApiFixture {};

// Keeps the order and the duplicates of the list, so a matcher such as ElementsAre also checks how
// the server sorted it. A missing key throws from at() and fails the test.
std::vector<int> Ids(const Json& list, const char* key) {
  std::vector<int> ids;
  for (const Json& entry : list) ids.push_back(entry.at(key));
  return ids;
}

TEST_F(PlayerRecruitRoutes, TheSearchPagesByTwentyWithTheFirstOfTheNextPage) {
  const Json first = Ask(api().SendUserRecruitSearchGuildApi({}));
  // A full page carries 21 entries: its own twenty, and the first of the next page. Entry 20 of
  // page 1, counted from zero, is therefore entry 0 of page 2.
  ASSERT_EQ(first.at("guilds").size(), 21u);
  EXPECT_TRUE(first.at("is_next").get<bool>());
  const Json second = Ask(api().SendUserRecruitSearchGuildApi({.page = 2}));
  EXPECT_EQ(second.at("guilds").at(0), first.at("guilds").at(20));
  const Json last = Ask(api().SendUserRecruitSearchGuildApi({.page = 3}));
  EXPECT_FALSE(last.at("is_next").get<bool>());
  // Looks at the first page alone, so guild 1 has to be among its 21 entries.
  const std::vector<int> ids = Ids(first.at("guilds"), "guild_id");
  EXPECT_THAT(ids, testing::Not(testing::Contains(2))) << "a guild that does not recruit";
  EXPECT_THAT(ids, testing::Contains(1));
}

TEST_F(PlayerRecruitRoutes, ConditionsNarrowTheSearchAndANameOverridesThem) {
  const Json autoJoin = Ask(api().SendUserRecruitSearchGuildApi({.auto_join = 1}));
  // The loop below would pass on an empty list without having checked a thing, so the list must
  // hold something first.
  ASSERT_FALSE(autoJoin.at("guilds").empty());
  for (const Json& guild : autoJoin.at("guilds")) {
    EXPECT_EQ(guild.at("auto_join"), 1);
  }
  // Each number in entries matches a field of the reply: 12 asks for guilds whose entry_12 is 1.
  const Json beginner = Ask(api().SendUserRecruitSearchGuildApi({.entries = {12}, .experience = 1}));
  ASSERT_FALSE(beginner.at("guilds").empty());
  for (const Json& guild : beginner.at("guilds")) {
    EXPECT_EQ(guild.at("entry_12"), 1);
    EXPECT_EQ(guild.at("experience"), 1) << "no guild that asks for more than the player has";
  }
  // The condition is sent along with the name, but the name alone decides. Guild 4 is found,
  // although a request to it in a later test stays pending, while guild 3 takes the player at
  // once.
  const Json named = Ask(api().SendUserRecruitSearchGuildApi({.guild_name = "図書館", .auto_join = 1}));
  EXPECT_THAT(Ids(named.at("guilds"), "guild_id"), testing::ElementsAre(4));
}

TEST_F(PlayerRecruitRoutes, TheScoutSheetGoesOnTheBoardWithinItsLimitsAndComesOff) {
  EXPECT_EQ(Ask(api().SendUserRecruitScoutSheetApi()).at("scout_sheet").at("comment"), "");
  // Each refused sheet breaks one limit and is otherwise acceptable: a line break in the comment,
  // a frequency of 6, a time of 99.
  EXPECT_TRUE(Ask(api().SendUserRecruitDoEntryScoutBoardApi({}, 1, 1, 1, "改行は\nだめ")).is_null());
  EXPECT_TRUE(Ask(api().SendUserRecruitDoEntryScoutBoardApi({}, 6, 1, 1, "はい")).is_null()) << "no such frequency";
  EXPECT_TRUE(Ask(api().SendUserRecruitDoEntryScoutBoardApi({99}, 1, 1, 1, "はい")).is_null()) << "no such time";
  // An empty slot among the times is allowed and sets nothing: of {nullopt, 21}, only 21 shows up
  // in the sheet. The 5 is the highest frequency tried here that passes, as 6 was refused above.
  ASSERT_TRUE(Ask(api().SendUserRecruitDoEntryScoutBoardApi({std::nullopt, 21}, 5, 2, 1, "夜に遊べます")).is_object());
  // Launching between the write and the read shows that the sheet outlasts a new start of the
  // client.
  Launch();
  const Json sheet = Ask(api().SendUserRecruitScoutSheetApi()).at("scout_sheet");
  EXPECT_EQ(sheet.at("entry_12"), 0);
  EXPECT_EQ(sheet.at("entry_21"), 1);
  EXPECT_EQ(sheet.at("activity"), 5);
  EXPECT_EQ(sheet.at("comment"), "夜に遊べます");
  EXPECT_TRUE(Ask(api().SendUserRecruitApi()).at("is_recruiting").get<bool>());
  EXPECT_TRUE(Ask(api().SendUserRecruitCancelScoutBoardApi()).is_object());
  // The first cancel took the sheet off the board, so the second has nothing to cancel and is
  // refused.
  EXPECT_TRUE(Ask(api().SendUserRecruitCancelScoutBoardApi()).is_null());
  EXPECT_FALSE(Ask(api().SendUserRecruitApi()).at("is_recruiting").get<bool>());
}

TEST_F(PlayerRecruitRoutes, RequestsAndInvitationsAreListedAndJoiningEndsThemAll) {
  ASSERT_TRUE(Ask(api().SendUserRecruitDoJoinRequestApi(4)).is_object());
  const Json recruit = Ask(api().SendUserRecruitApi());
  EXPECT_THAT(Ids(recruit.at("join_requests"), "guild_id"), testing::ElementsAre(4));
  EXPECT_EQ(recruit.at("move_limitation"), 0);
  // Guild 3 accepts at once, unlike guild 4, whose request is still waiting. Joining clears that
  // waiting request too, which is why cancelling it afterwards is refused.
  ASSERT_TRUE(Ask(api().SendUserRecruitDoJoinRequestApi(3)).at("is_joined").get<bool>());
  const Json after = Ask(api().SendUserRecruitApi());
  EXPECT_TRUE(after.at("join_requests").empty());
  EXPECT_TRUE(Ask(api().SendUserRecruitCancelJoinRequestApi(4)).is_null());
}

TEST_F(PlayerRecruitRoutes, NobodyMovesWhileTheArenaIsOn) {
  // 21:05 falls within the arena's hours and 21:20 after them. The same request goes to the same
  // guild both times, so the clock alone accounts for the different answers.
  server.SetNow(DateTime(2026, 4, 15, 21, 5, 0));
  const Json recruit = Ask(api().SendUserRecruitApi());
  EXPECT_EQ(recruit.at("move_limitation"), 1);
  EXPECT_THAT(recruit.at("regulation_message").get<std::string>(), testing::HasSubstr("アリーナ"));
  EXPECT_TRUE(Ask(api().SendUserRecruitDoJoinRequestApi(3)).is_null());
  server.SetNow(DateTime(2026, 4, 15, 21, 20, 0));
  EXPECT_TRUE(Ask(api().SendUserRecruitDoJoinRequestApi(3)).is_object());
}

TEST_F(GuildRecruitRoutes, TheBoardListsWhoAskedToJoinAndOnlyItsPlayersCanBeInvited) {
  const Json board = Ask(api().SendGuildRecruitSearchApi({}));
  ASSERT_EQ(board.at("users").size(), 21u);
  bool sawRequester = false;
  for (const Json& user : board.at("users")) {
    // The flag stays false both when the player is missing from the page and when the entry does
    // not say that they asked to join, so either case fails the check below.
    if (user.at("user_id") == 200003) sawRequester = user.at("is_requesting_join").get<bool>();
  }
  EXPECT_TRUE(sawRequester);
  // The second page is the last and has no entry to borrow from a third, so its 6 are its own: 20
  // + 6 makes 26 players on the board.
  EXPECT_EQ(Ask(api().SendGuildRecruitSearchApi({.page = 2})).at("users").size(), 6u);

  EXPECT_TRUE(Ask(api().SendGuildRecruitDoInviteRequestApi(200001)).is_null()) << "not on the board";
  EXPECT_TRUE(Ask(api().SendGuildRecruitDoInviteRequestApi(200002)).is_null()) << "a member already";
  ASSERT_TRUE(Ask(api().SendGuildRecruitDoInviteRequestApi(200105)).is_object());
  // A repeated invitation is accepted but adds no second entry: the list below holds 200105 once,
  // next to 200016, whom no request here invited.
  ASSERT_TRUE(Ask(api().SendGuildRecruitDoInviteRequestApi(200105)).is_object()) << "asked again, renewed";
  const int guildID = Ask(api().SendGuildTopApi()).at("guild").at("id");
  const Json invites = Ask(api().SendGuildRecruitApi(guildID)).at("invite_requests");
  EXPECT_THAT(Ids(invites, "user_id"), testing::UnorderedElementsAre(200016, 200105));
  EXPECT_TRUE(Ask(api().SendGuildRecruitCancelInvitRequestApi(200105)).is_object());
  // Refused, since the line above already withdrew the invitation.
  EXPECT_TRUE(Ask(api().SendGuildRecruitCancelInvitRequestApi(200105)).is_null());
}

TEST_F(GuildRecruitRoutes, ASearchByNameOrConditionsFindsOnlyWhatIsAskedFor) {
  const Json named = Ask(api().SendGuildRecruitSearchApi({.user_name = "ミルク"}));
  EXPECT_THAT(Ids(named.at("users"), "user_id"), testing::ElementsAre(200102));
  // Both conditions have to hold for each player found, so the loop checks the two fields on the
  // same entry.
  const Json front = Ask(api().SendGuildRecruitSearchApi({.entries = {12}, .role = 1}));
  ASSERT_FALSE(front.at("users").empty());
  for (const Json& user : front.at("users")) {
    EXPECT_EQ(user.at("entry_12"), 1);
    EXPECT_EQ(user.at("role"), 1);
  }
}

}  // namespace
}  // namespace VL
