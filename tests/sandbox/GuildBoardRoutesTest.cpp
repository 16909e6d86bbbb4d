/*
 * Checks the guild's board and the players' own boards: paging, posting, and who may delete what.
 * Both kinds share the shape of a comment, so the two helpers serve either. The server marks each
 * comment with can_delete for the player who asks, and the tests hold this mark against what a
 * delete request really does.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "base/DictionaryExtension.h"
#include "tests/support/ApiFixture.h"

namespace VL {
namespace {

class GuildBoardRoutes : public ApiFixture {
 protected:
  // Sorted upwards, so front() is the oldest comment and back() the newest, whatever the order of
  // the reply.
  static std::vector<int> Ids(const Json& reply) {
    std::vector<int> ids;
    for (const Json& comment : reply.at("comments")) ids.push_back(comment.at("id"));
    std::ranges::sort(ids);
    return ids;
  }
  // Returns the first comment with exactly this text, or null. The pointer leads into the reply,
  // so the reply has to be kept in a variable for as long as the comment is used.
  static const Json* WithText(const Json& reply, const std::string& text) {
    for (const Json& comment : reply.at("comments")) {
      if (comment.at("comment") == text) return &comment;
    }
    return nullptr;
  }
};

TEST_F(GuildBoardRoutes, TheGuildBoardPagesBothWaysFromTheNewest) {
  const std::vector<int> newest = Ids(Ask(api().SendGuildBoardTopApi()));
  ASSERT_EQ(newest.size(), 20u);
  // Direction 1 gives comments older than the id, direction 2 newer ones. The id itself is left
  // out both ways.
  const std::vector<int> older = Ids(Ask(api().SendGuildBoardPagingApi(newest.front(), 1)));
  ASSERT_FALSE(older.empty());
  EXPECT_LT(older.back(), newest.front());
  EXPECT_EQ(older.front(), 1);
  const std::vector<int> newer = Ids(Ask(api().SendGuildBoardPagingApi(older.front(), 2)));
  // The newer page continues directly after the given id: from comment 1 it begins at 2, not at
  // the newest comments.
  EXPECT_EQ(newer.front(), older.front() + 1);
  EXPECT_TRUE(Ids(Ask(api().SendGuildBoardPagingApi(newest.back(), 2))).empty());
}

TEST_F(GuildBoardRoutes, WritersNoticesAndTheRightToDelete) {
  const Json top = Ask(api().SendGuildBoardTopApi());
  // A notice of the guild itself has no writer, which shows as user 0 and an empty name.
  const Json* notice = WithText(top, "ギルドレベルが12に上がりました！");
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->at("user_id"), 0);
  EXPECT_EQ(notice->at("name"), "");
  const Json* stamp = WithText(top, "((s:3))");
  ASSERT_NE(stamp, nullptr);
  EXPECT_EQ(stamp->at("comment_type"), 2);
  EXPECT_EQ(stamp->at("name"), "鍛冶屋のトト");
  // The master may delete anything on the guild's board.
  EXPECT_EQ(stamp->at("can_delete"), 1);
}

TEST_F(GuildBoardRoutes, APostStaysAndOnlyWhatIsAllowedIsPosted) {
  const Json posted = Ask(api().SendGuildBoardPostApi(1, "今夜もよろしく"));
  const Json* mine = WithText(posted, "今夜もよろしく");
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(mine->at("user_id"), player().GetUserID());
  // A stamp is sent as its bare number and stored in its written form, so "12" is found below as
  // "((s:12))".
  EXPECT_TRUE(Ask(api().SendGuildBoardPostApi(2, "12")).is_object());
  // For text: a banned word, 37 letters, markup and nothing but blanks. For stamps: a number that
  // is not accepted and a text that is no number. Type 3 does not exist.
  for (const auto& [type, text] : std::vector<std::pair<int, std::string>>{{1, "NGワードを含む"},
                                                                           {1, std::string(37, 'a')},
                                                                           {1, "<size=80>大</size>"},
                                                                           {1, "  "},
                                                                           {2, "99"},
                                                                           {2, "だめ"},
                                                                           {3, "x"}}) {
    EXPECT_TRUE(Ask(api().SendGuildBoardPostApi(type, text)).is_null()) << text;
  }
  Launch();
  const Json top = Ask(api().SendGuildBoardTopApi());
  EXPECT_NE(WithText(top, "今夜もよろしく"), nullptr);
  EXPECT_NE(WithText(top, "((s:12))"), nullptr);
}

TEST_F(GuildBoardRoutes, ADeletedCommentIsGoneAndCannotBeDeletedTwice) {
  const Json top = Ask(api().SendGuildBoardTopApi());
  // The newest comment on the page, since the ids are sorted.
  const int id = Ids(top).back();
  EXPECT_TRUE(Ask(api().SendGuildBoardDeleteApi(id)).is_object());
  EXPECT_TRUE(Ask(api().SendGuildBoardDeleteApi(id)).is_null());
  EXPECT_THAT(Ids(Ask(api().SendGuildBoardTopApi())), testing::Not(testing::Contains(id)));
}

TEST_F(GuildBoardRoutes, OnAnotherPlayersBoardOnlyOwnCommentsMayBeDeleted) {
  const Json board = Ask(api().SendUserBoardTopApi(200002));
  ASSERT_EQ(board.at("comments").size(), 2u);
  for (const Json& comment : board.at("comments")) {
    EXPECT_EQ(comment.at("user_id"), 200002) << "the board's owner";
    EXPECT_EQ(comment.at("can_delete"), 0);
    // The server has to refuse by itself and not rely on the game hiding the button when
    // can_delete is 0.
    EXPECT_TRUE(Ask(api().SendUserBoardDeleteApi(200002, comment.at("id"))).is_null());
  }
  const Json posted = Ask(api().SendUserBoardPostApi(200002, 1, "また遊ぼう"));
  const Json* mine = WithText(posted, "また遊ぼう");
  ASSERT_NE(mine, nullptr);
  // On a player's board user_id names the owner of the board and post_user_id the writer. On the
  // guild's board user_id is the writer.
  EXPECT_EQ(mine->at("post_user_id"), player().GetUserID());
  EXPECT_EQ(mine->at("can_delete"), 1);
  EXPECT_TRUE(Ask(api().SendUserBoardDeleteApi(200002, mine->at("id"))).is_object());
  EXPECT_TRUE(Ask(api().SendUserBoardTopApi(999)).is_null()) << "nobody's board";
}

TEST_F(GuildBoardRoutes, OnTheirOwnBoardPlayersMayDeleteAnything) {
  const Json board = Ask(api().SendUserBoardTopApi(player().GetUserID()));
  ASSERT_EQ(board.at("comments").size(), 6u);
  // Being the owner is enough here; who wrote the comment makes no difference.
  for (const Json& comment : board.at("comments")) EXPECT_EQ(comment.at("can_delete"), 1);
  const Json* own = WithText(board, "ひとこと：毎晩21時に遊んでいます");
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->at("post_user_id"), player().GetUserID());
}

}  // namespace
}  // namespace VL
