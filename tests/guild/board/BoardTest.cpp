/*
 * Checks the guild board's log of comments and the balloon that shows one of them. The log tests
 * feed JSON replies to AddComment and look at the resulting map. The balloon tests fill one and
 * the same balloon through Fill, often several times, because a reused balloon must drop what the
 * comment before it left behind. Its two callbacks write to deletes and profiles, so a press can
 * be checked by what it reports.
 */
#include <gtest/gtest.h>

#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "guild/board/PartsChatBalloon.h"
#include "guild/board/PopupGuildTopBoard.h"
#include "tests/support/PartsFixture.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

using Mode = PartsChatBalloon::Mode;

// Builds a text comment that can't be deleted, with the fields that a test cares about laid over
// it.
Json Comment(int id, int userID, std::string_view createdAt, Json more = Json::object()) {
  Json comment = {{"id", id},         {"comment_type", 1},       {"user_id", userID},
                  {"name", "ライラ"}, {"comment", "こんにちは"}, {"created_at", createdAt},
                  {"can_delete", 0}};
  // update overwrites keys that exist already, so more can change any default as well as add
  // fields.
  comment.update(more);
  return comment;
}

// Comments are keyed by id and the first one held stays: the second reply brings 7 with a new text
// and can_delete 1, and neither is taken over.
TEST(BoardLog, ACommentHeldAlreadyIsNotReplacedByALaterReply) {
  PopupGuildTopBoard::Log log;
  PopupGuildTopBoard::AddComment(log, {{"comments", {Comment(7, 5, "2019-03-07 09:05:00")}}});
  PopupGuildTopBoard::AddComment(log,
                                 {{"comments",
                                   {Comment(7, 5, "2019-03-07 09:05:00", {{"comment", "書き換え"}, {"can_delete", 1}}),
                                    Comment(3, 6, "2019-03-06 10:00:00")}}});
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log.at(7).comment, "こんにちは");
  EXPECT_EQ(log.at(7).can_delete, 0);
  // The log is ordered by id, so 3 comes first although it was added after 7.
  EXPECT_EQ(log.begin()->first, 3);
  // A reply that is an empty array, without a "comments" key, adds nothing and does no harm.
  PopupGuildTopBoard::AddComment(log, Json::array());
  EXPECT_EQ(log.size(), 2u);
}

TEST(BoardLog, ADayStartsWhereTheDateChanges) {
  PopupGuildTopBoard::Log log;
  PopupGuildTopBoard::AddComment(log, {{"comments",
                                        {Comment(1, 5, "2019-01-05 23:00:00"), Comment(2, 5, "2019-02-05 08:00:00"),
                                         Comment(3, 5, "2019-02-06 08:00:00"), Comment(4, 5, "2019-02-06 20:00:00"),
                                         Comment(5, 5, "2020-02-06 07:00:00")}}});
  // The first comment starts a day, and each later one is compared with the one before it by its
  // full date. Comment 2 shares the 5th with comment 1 but not the month, and comment 5 differs
  // from comment 4 in the year alone, so both start a day; comment 4 has the same date as 3 and
  // doesn't.
  EXPECT_EQ(PopupGuildTopBoard::DayStarts(log), (std::vector<bool>{true, true, true, false, true}));
}

class ChatBalloonTest : public PartsFixture {
 protected:
  // The result of Find is dereferenced at once, so the path has to exist in the layout.
  Node& Part(std::string_view path) const { return *balloon->GetNode().Find(path); }
  std::string TextOf(std::string_view path) const { return Part(path).GetComponent<Text>()->GetText(); }
  EffectButton& Press(std::string_view path) const { return *Part(path).GetComponent<EffectButton>(); }
  std::string FaceOf() const {
    return Part("userInfo/iconClick/iconCharacter").GetComponent<Image>()->GetSprite()->Name();
  }

  void Fill(const Json& comment, bool isDay = false) {
    // Deletes are recorded as comment id and writer, profile requests as the writer alone.
    balloon->SetEventComments(API::EventComments(comment),
                              Unowned([this](int id, int writer) { deletes.emplace_back(id, writer); }),
                              Unowned([this](int writer) { profiles.push_back(writer); }), isDay);
  }

  Ref<PartsChatBalloon> balloon = PartsChatBalloon::Create(scene);
  std::vector<std::pair<int, int>> deletes;
  std::vector<int> profiles;
};

TEST_F(ChatBalloonTest, TheWriterDecidesTheSideTheNameAndTheFace) {
  const int me = player.GetUserID();
  struct Case {
    int writer;
    Mode mode;
    std::string name;
    bool hasFace;
  };
  // Writer 0 is centred with neither name nor face. The player's own comment is on the right with
  // a face but no name, and only another player's comment shows both.
  for (const Case& c :
       {Case{0, Mode::Center, "", false}, Case{me, Mode::Right, "", true}, Case{me + 1, Mode::Left, "ライラ", true}}) {
    Fill(Comment(9, c.writer, "2019-03-07 09:05:00"));
    EXPECT_EQ(balloon->GetMode(), c.mode) << c.writer;
    EXPECT_EQ(TextOf("userInfo/content/nameText"), c.name) << c.writer;
    EXPECT_EQ(Part("userInfo/iconClick").IsActive(), c.hasFace) << c.writer;
    EXPECT_EQ(balloon->ID(), 9);
    EXPECT_EQ(balloon->MessageUserID(), c.writer);
  }
  EXPECT_EQ(TextOf("userInfo/timeRect/timeText"), "09:05");
}

TEST_F(ChatBalloonTest, OnlyADeletableCommentAsksToBeDeletedAndTheFaceOpensTheWriter) {
  Fill(Comment(4, 0, "2019-03-07 09:05:00"));
  EXPECT_FALSE(Press("userInfo/content/balloon").IsInteractable());
  // Without can_delete the handler is empty, so it may be called only after a check like this one.
  EXPECT_FALSE(Press("userInfo/content/balloon").onLongPress);

  Fill(Comment(5, 0, "2019-03-07 09:05:00", {{"can_delete", 1}}));
  ASSERT_TRUE(Press("userInfo/content/balloon").IsInteractable());
  Press("userInfo/content/balloon").onLongPress();
  // With comment_type 2 the stamp carries the long press in place of the text balloon.
  Fill(Comment(6, 200005, "2019-03-07 09:05:00", {{"can_delete", 1}, {"comment_type", 2}, {"comment", "3"}}));
  Press("userInfo/content/stamp").onLongPress();
  Press("userInfo/iconClick").Click();
  EXPECT_EQ(deletes, (std::vector<std::pair<int, int>>{{5, 0}, {6, 200005}}));
  EXPECT_EQ(profiles, std::vector<int>{200005});
}

TEST_F(ChatBalloonTest, AStampIsNamedWithOrWithoutItsMarks) {
  // Both spellings of the stamp text lead to the sprite named "12".
  for (const char* text : {"((s:12))", "12"}) {
    Fill(Comment(1, 5, "2019-03-07 09:05:00", {{"comment_type", 2}, {"comment", text}}));
    EXPECT_FALSE(Part("userInfo/content/balloon").IsActive());
    ASSERT_TRUE(Part("userInfo/content/stamp").IsActive());
    EXPECT_EQ(Part("userInfo/content/stamp/stampImage").GetComponent<Image>()->GetSprite()->Name(), "12") << text;
  }
  // Filling the same balloon with a text comment has to bring the text back and hide the stamp.
  Fill(Comment(1, 5, "2019-03-07 09:05:00"));
  EXPECT_TRUE(Part("userInfo/content/balloon").IsActive());
  EXPECT_FALSE(Part("userInfo/content/stamp").IsActive());
}

TEST_F(ChatBalloonTest, TheDayLineReadsTheFullDateOnlyWhenADayStarts) {
  Fill(Comment(1, 5, "2019-03-07 09:05:00"), true);
  EXPECT_TRUE(Part("day").IsActive());
  EXPECT_EQ(TextOf("day/dayText"), "2019/03/07");
  // The same comment is used again, so only the isDay argument can hide the line.
  Fill(Comment(1, 5, "2019-03-07 09:05:00"), false);
  EXPECT_FALSE(Part("day").IsActive());
}

TEST_F(ChatBalloonTest, AWriterWithoutAFavouriteDoesNotKeepThePreviousWritersFace) {
  // Taken before the first Fill, so this is the picture that the layout itself comes with.
  const std::string faceless = FaceOf();
  Fill(Comment(1, 5, "2019-03-07 09:05:00", {{"favorite_character_id", 102}}));
  EXPECT_NE(FaceOf(), faceless);
  // Favourite 0 has to bring that picture back, or the face of character 102 would stay on another
  // writer's comment.
  Fill(Comment(2, 6, "2019-03-07 09:06:00", {{"favorite_character_id", 0}}));
  EXPECT_EQ(FaceOf(), faceless);
}

}  // namespace
}  // namespace VL
