/*
 * Checks how a guild is run and joined: its profile, its members and posts, and the requests of
 * players who want to join. The tests change the guild with one request and then ask for the guild
 * again, so they see what the server keeps and not only what it answered. The veteran is the
 * master of a guild of six, while the new player is alone and can join another guild.
 */
#include <gmock/gmock.h>

#include "base/DictionaryExtension.h"
#include "tests/support/ApiFixture.h"

namespace VL {
namespace {

class GuildRoutes : public ApiFixture {
 protected:
  using ApiFixture::ApiFixture;

  // Asks the server each time, so a count taken after a change is never an old one.
  Json OwnGuild() { return Ask(api().SendGuildTopApi()); }
  int MemberCount() { return static_cast<int>(OwnGuild().at("guild_members").size()); }
};

class NewPlayerGuildRoutes : public GuildRoutes {
 protected:
  // Starts from the new player's save, who has no fellow members.
  NewPlayerGuildRoutes() : GuildRoutes("new") {}
};

TEST_F(GuildRoutes, TheMasterRenamesTheGuildWithinItsLimitsAndItLasts) {
  EXPECT_TRUE(Ask(api().SendGuildEditApi({.name = "潮風の守り手", .mood = 3})).is_object());
  // The name is too long. None of the three refused edits may leave a trace, as the checks after
  // the launch show for name and experience.
  EXPECT_TRUE(Ask(api().SendGuildEditApi({.name = "とても長いギルドの名前になってしまった"})).is_null());
  EXPECT_TRUE(Ask(api().SendGuildEditApi({.title_id = 105})).is_null()) << "a title that the guild has not won";
  EXPECT_TRUE(Ask(api().SendGuildEditApi({.experience = 0})).is_null());
  Launch();
  const Json guild = OwnGuild();
  EXPECT_EQ(guild.at("guild").at("name"), "潮風の守り手");
  EXPECT_EQ(guild.at("guild_recruit").at("mood"), 3);
  EXPECT_EQ(guild.at("guild_recruit").at("experience"), 1);
}

TEST_F(GuildRoutes, TheMasterMayNotLeaveNorBeRemoved) {
  EXPECT_TRUE(Ask(api().SendGuildLeaveApi()).is_null());
  EXPECT_TRUE(Ask(api().SendGuildDismissApi(player().GetUserID(), std::nullopt)).is_null());
  // Taking another post would leave the guild without a master, just as leaving would.
  EXPECT_TRUE(Ask(api().SendGuildPostSetApi(2, player().GetUserID())).is_null());
  EXPECT_EQ(MemberCount(), 6);
  EXPECT_TRUE(Ask(api().SendGuildDismissApi(200010, "またね")).is_object());
  EXPECT_TRUE(Ask(api().SendGuildDismissApi(200010, std::nullopt)).is_null()) << "gone already";
  EXPECT_EQ(MemberCount(), 5);
}

TEST_F(GuildRoutes, APostHasOneHolderAndTheMasterPostMovesOnlyByDelegation) {
  ASSERT_TRUE(Ask(api().SendGuildPostSetApi(4, 200015)).is_object());
  // Post 1 is the master's and cannot be given away like the others.
  EXPECT_TRUE(Ask(api().SendGuildPostSetApi(1, 200015)).is_null());
  const Json posts = Ask(api().SendGuildPostTopApi()).at("guild_posts");
  // The list begins with post 1, so post 4 is at index 3.
  EXPECT_EQ(posts.at(3).at("user_id"), 200015);
  const Json members = OwnGuild().at("guild_members");
  // Returns -1 for somebody who is not in the guild, which keeps them apart from a member without
  // a post, who has 0. The get<int>() gives both returns the same type, which the lambda needs.
  const auto postOf = [&](int userID) {
    for (const Json& member : members) {
      if (member.at("user_id") == userID) return member.at("post_id").get<int>();
    }
    return -1;
  };
  EXPECT_EQ(postOf(200015), 4);
  EXPECT_EQ(postOf(200006), 0) << "the former holder";

  ASSERT_TRUE(Ask(api().SendGuildPostDoMasterDelegationApi(200002)).is_object());
  // While a delegation is pending, the master's post cannot be set. Cancelling works once, as
  // afterwards none is pending.
  EXPECT_FALSE(Ask(api().SendGuildPostTopApi()).at("guild_posts").at(0).at("can_set").get<bool>());
  ASSERT_TRUE(Ask(api().SendGuildPostCancelMasterDelegationApi()).is_object());
  EXPECT_TRUE(Ask(api().SendGuildPostCancelMasterDelegationApi()).is_null());
}

TEST_F(GuildRoutes, AnsweredJoinRequestsLeaveTheListAndAnApprovedPlayerJoins) {
  const int guildID = OwnGuild().at("guild").at("id");
  EXPECT_EQ(Ask(api().SendGuildRecruitApi(guildID)).at("join_requests").size(), 3u);
  EXPECT_TRUE(Ask(api().SendGuildRecruitApprovalJoinRequestApi(200003)).is_object());
  EXPECT_TRUE(Ask(api().SendGuildRecruitRejectJoinRequestApi(200014)).is_object());
  // An answered request is gone and cannot be answered again.
  EXPECT_TRUE(Ask(api().SendGuildRecruitRejectJoinRequestApi(200014)).is_null());
  EXPECT_EQ(Ask(api().SendGuildRecruitApi(guildID)).at("join_requests").size(), 1u);
  // Only the approved player joins: six members become seven. Of three requests one approved and
  // one rejected leave one.
  EXPECT_EQ(MemberCount(), 7);
  EXPECT_EQ(OwnGuild().at("join_request_count"), 1);
}

TEST_F(NewPlayerGuildRoutes, APlayerAloneAsksOneGuildAndJoinsAnotherThatTakesThemAtOnce) {
  EXPECT_EQ(MemberCount(), 1);
  // The status is seen from the asking player: 1 when they can ask, 2 when they have asked, and 0
  // once they are in a guild with others.
  EXPECT_EQ(Ask(api().SendGuildTopApi(2)).at("join_request_status"), 1);
  EXPECT_FALSE(Ask(api().SendUserRecruitDoJoinRequestApi(2)).at("is_joined").get<bool>());
  EXPECT_EQ(Ask(api().SendGuildTopApi(2)).at("join_request_status"), 2);

  // Guild 3 takes players without approval, so the request itself makes the player a member.
  EXPECT_TRUE(Ask(api().SendUserRecruitDoJoinRequestApi(3)).at("is_joined").get<bool>());
  Launch();
  const Json guild = OwnGuild();
  EXPECT_EQ(guild.at("guild").at("id"), 3);
  EXPECT_EQ(guild.at("guild_members").size(), 4u);
  EXPECT_EQ(Ask(api().SendGuildTopApi(2)).at("join_request_status"), 0) << "no longer alone";

  ASSERT_TRUE(Ask(api().SendGuildLeaveApi()).is_object());
  EXPECT_EQ(MemberCount(), 1);
  // The clock has not moved since the player left, so the waiting time is still running.
  EXPECT_TRUE(Ask(api().SendUserRecruitDoJoinRequestApi(3)).is_null()) << "a day must pass first";
}

}  // namespace
}  // namespace VL
