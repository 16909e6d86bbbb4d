/*
 * Checks how a category and an id become the name, picture, description and ranks shown to the
 * player. The tests replace rows of the master tables and then ask ResourceContents, whose answer
 * Shown flattens into one line of text. That way one comparison covers all five values, defaults
 * included.
 */
#include "assets/ResourceContents.h"

#include <gmock/gmock.h>

#include "master/Enums.h"
#include "tests/support/MasterRows.h"
#include "tests/support/PlayerFixture.h"

namespace VL {
namespace {

using ResourceContentsTest = PlayerFixture;
using enum EItemCategory;

// The fields are joined as name, sprite path, description, rarity and box rank; two bars in a row
// mean an empty text.
std::string Shown(EItemCategory category, int id) {
  const auto data = ResourceContents::GetContentData(category, id);
  return fmt::format("{}|{}|{}|{}|{}", data.name, data.spritePath, data.description, data.rarity, data.box_rank);
}

TEST_F(ResourceContentsTest, EachCategoryReadsItsOwnTable) {
  SetRows(master, DBNames::m_item, R"([{"id": 1, "name": "薬", "description": "d", "box_rank": 2}])");
  SetRows(master, DBNames::m_equipment_armor,
          R"([{"id": 1, "name": "鎧", "illust_id": 11, "rarity": 3, "box_rank": 1}])");
  SetRows(master, DBNames::m_character, R"([{"id": 1, "illust_id": 102, "rarity": 4}])");
  SetRows(master, DBNames::m_quest_part, R"([{"quest_chapter_id": 7, "chapter_name": "炎のメモリーストーン"}])");
  SetRows(master, DBNames::m_quest_memory_stone, R"([{"quest_chapter_id": 7, "illust_id": 401, "rarity": 2}])");

  // The item row has no illust_id, so the dummy picture stands in, and the missing rarity reads as
  // 0.
  EXPECT_EQ(Shown(MEDAL, 1), "薬|Textures/item/item_dummy|d|0|2");
  EXPECT_EQ(Shown(EQUIPMENT_ARMOR, 1), "鎧|Textures/equipment/11||3|1");
  EXPECT_EQ(Shown(CHARACTER, 1), "No Data|Textures/illust/102/icon/10201_f|No Data|4|0");
  // The id of a piece is that of a chapter. Its name is built from the chapter name by exchanging
  // the stone for the piece, and illustration 401 leads to picture 411.
  EXPECT_EQ(Shown(MEMORY_STONE_PIECE, 7), "炎のカケラ|Textures/item/411|メモリーストーン|2|0");
  EXPECT_EQ(Shown(MONEY, 99), "DEL|Textures/item/2|DEL|0|0");
  EXPECT_EQ(Shown(STAMP, 1), "No Data||No Data|0|0");
}

TEST_F(ResourceContentsTest, AMissingRecordIsNamed) {
  // The prefix of the message is not uniform: one category appears as a number, one under another
  // name and one with an addition. The texts are compared in full.
  for (const auto& [category, message] :
       {std::pair{QUEST_ITEM_LOST, "3:9"}, {RECORD, "GUILD_TITLE:9"}, {MEMORY_STONE, "MEMORY_STONE (chapter):9"}}) {
    EXPECT_THAT([&] { Shown(category, 9); }, testing::ThrowsMessage<std::runtime_error>(testing::StrEq(message)));
  }
}

}  // namespace
}  // namespace VL
