/*
 * Checks the box through which guild members exchange pieces of memory stones. Giving takes a
 * piece from the player's stone and puts an entry into the box; withdrawing it or letting it
 * expire brings the piece back. Receiving is limited by how many pieces the player has put in. The
 * tests compare the box as the API shows it with the stone rows kept by the server.
 */
#include <gmock/gmock.h>

#include "base/DictionaryExtension.h"
#include "tests/support/ApiFixture.h"

namespace VL {
namespace {

class MemoryStoneRoutes : public ApiFixture {
 protected:
  Json Box() { return Ask(api().SendGuildMemoryStoneBoxTopApi()); }
  // Looks the row up on the server at each call and gives null when the player has no row for the
  // chapter. Amounts are copied into an int before a request, so that before and after can be
  // compared.
  const Json* Stone(int chapterID) {
    for (const Json& stone : server.Player().Table("user_memory_stone")) {
      if (stone.at("quest_chapter_id") == chapterID) return &stone;
    }
    return nullptr;
  }
  // Finds the first entry that is the player's own or, with isMine false, the first of somebody
  // else; 0 means that there is none.
  int EntryOf(const Json& box, bool isMine) {
    for (const Json& entry : box.at("list")) {
      if ((entry.at("user_id") == player().GetUserID()) == isMine) return entry.at("id");
    }
    return 0;
  }
};

TEST_F(MemoryStoneRoutes, TheBoxTellsOnceOfThePlayersPiecesThatOthersTook) {
  const Json box = Box();
  EXPECT_EQ(box.at("list").size(), 13u);
  EXPECT_EQ(box.at("give"), 1);
  EXPECT_EQ(box.at("take"), 2);
  ASSERT_EQ(box.at("received_list").size(), 2u);
  EXPECT_EQ(box.at("received_list").at(0).at("name"), "アルト");
  // The first visit has already told of the two pieces, so the second has nothing new.
  EXPECT_TRUE(Box().at("received_list").empty());
}

TEST_F(MemoryStoneRoutes, APieceGivenLeavesTheStoneAndComesBackWhenWithdrawn) {
  const int before = Stone(6103)->at("amount_fragment_give");
  const Json given = Ask(api().SendGuildMemoryStoneBoxGiveApi(6103, "どうぞ"));
  ASSERT_TRUE(given.is_object());
  EXPECT_EQ(given.at("list").at("quest_chapter_id"), 6103);
  EXPECT_EQ(Stone(6103)->at("amount_fragment_give"), before - 1);
  // The box counts under "take" what the player has put in, so a given piece raises it from 2 to
  // 3.
  EXPECT_EQ(Box().at("take"), 3);
  EXPECT_TRUE(Ask(api().SendGuildMemoryStoneBoxGiveApi(6103, "もう一つ")).is_null()) << "none left to give";
  EXPECT_TRUE(Ask(api().SendGuildMemoryStoneBoxGiveApi(6102, "どうぞ")).is_null()) << "none to give of this one";
  EXPECT_TRUE(Ask(api().SendGuildMemoryStoneBoxGiveApi(6101, std::string(31, 'a'))).is_null());
  EXPECT_TRUE(Ask(api().SendGuildMemoryStoneBoxCancelApi(given.at("list").at("id"))).is_object());
  // Withdrawing brings back exactly the one piece; the refused gifts in between took nothing.
  EXPECT_EQ(Stone(6103)->at("amount_fragment_give"), before);
  EXPECT_TRUE(Ask(api().SendGuildMemoryStoneBoxCancelApi(EntryOf(Box(), false))).is_null()) << "another's piece";
}

TEST_F(MemoryStoneRoutes, AMemberReceivesOnlyAsManyPiecesAsTheyHavePutIn) {
  const Json box = Box();
  EXPECT_TRUE(Ask(api().SendGuildMemoryStoneBoxTakeApi(EntryOf(box, true))).is_null()) << "the player's own";
  const int entry = EntryOf(box, false);
  // Looks up the chapter of the chosen entry now, while it is still in the box.
  const int chapter = [&] {
    for (const Json& each : box.at("list")) {
      if (each.at("id") == entry) return each.at("quest_chapter_id").get<int>();
    }
    return 0;
  }();
  // A stone may not have this field yet, which counts as no pieces.
  const int pieces = Stone(chapter)->value("amount_fragment_take", 0);
  ASSERT_TRUE(Ask(api().SendGuildMemoryStoneBoxTakeApi(entry)).is_object());
  EXPECT_EQ(Stone(chapter)->at("amount_fragment_take"), pieces + 1);
  EXPECT_TRUE(Ask(api().SendGuildMemoryStoneBoxTakeApi(entry)).is_null()) << "taken already";
  // Two pieces were put in and one had been received before, so this test's first piece fills the
  // limit. Another entry is refused for the count and not because it is taken.
  EXPECT_TRUE(Ask(api().SendGuildMemoryStoneBoxTakeApi(EntryOf(Box(), false))).is_null()) << "two received of two";
  const Json history = Ask(api().SendGuildMemoryStoneBoxHistoryApi()).at("list");
  EXPECT_EQ(history.at(0).at("user_id_take"), player().GetUserID()) << "newest first";
  EXPECT_EQ(history.size(), 27u);
}

TEST_F(MemoryStoneRoutes, ExpiredPiecesLeaveTheBoxAndTheOwnOnesGoBack) {
  // Shows that the box is not empty beforehand; otherwise the empty list below would prove
  // nothing.
  ASSERT_FALSE(Box().at("list").empty());
  const int before = Stone(6101)->at("amount_fragment_give");
  // Only the server's time is moved, a little over a day.
  server.SetNow(server.Now().AddHours(25));
  EXPECT_TRUE(Box().at("list").empty());
  // One of the player's own pieces in the box belonged to 6101 and is back on its stone.
  EXPECT_EQ(Stone(6101)->at("amount_fragment_give"), before + 1);
  EXPECT_EQ(Box().at("take"), 0) << "a new day";
}

}  // namespace
}  // namespace VL
