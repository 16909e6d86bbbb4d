/*
 * Pins down the bytes of master data, from single MessagePack values through rows to whole table
 * files with their LZ4 blocks. Read and Written pass one row through its RecordFormatter, and
 * Counting builds rows in which a value betrays its column. Most expected bytes are spelled out by
 * hand, so an error shared by reader and writer cannot cancel itself out. Damage has to surface as
 * MasterDataError.
 */
#include <gtest/gtest.h>

#include "master/MasterData.h"
#include "master/MasterTableFile.h"
#include "master/formatters/RecordFormatter.h"

namespace VL {
namespace {

using namespace std::string_literals;

template <class Record>
Record Read(const std::string& bytes) {
  MessagePackReader reader(bytes);
  Record row;
  RecordFormatter<Record>::Deserialize(reader, row);
  EXPECT_TRUE(reader.Rest().empty());
  return row;
}

template <class Record>
std::string Written(const Record* row) {
  MessagePackWriter writer;
  RecordFormatter<Record>::Serialize(writer, row);
  return writer.Bytes();
}

// A row whose items are their own positions.
std::string Counting(int items, const std::set<int>& texts = {}) {
  // The s suffix keeps the zero byte, where a plain literal would end. Positions listed in texts
  // hold an empty string, a0, because a text column refuses a number. An index must stay below 128
  // to fit in one byte.
  std::string bytes = "\xdc\x00"s + static_cast<char>(items);
  for (int index = 0; index < items; ++index) bytes += static_cast<char>(texts.contains(index) ? 0xa0 : index);
  return bytes;
}

// One table, as a pair of its seven-byte name and the payload.
std::string FileOf(const std::string& payload) { return "\x91\x92\xa7m_stamp" + payload; }

TEST(WireForm, IntegersAreWrittenInTheirShortestFormAndReadBack) {
  // The values sit on both sides of the point where a longer form begins. Positive numbers take
  // the unsigned forms, so 128 is cc 80, and negative ones the signed forms, so -33 is d0 df.
  const std::pair<int, std::string> cases[] = {{0, "\x00"s},
                                               {127, "\x7f"},
                                               {128, "\xcc\x80"},
                                               {256, "\xcd\x01\x00"s},
                                               {65536, "\xce\x00\x01\x00\x00"s},
                                               {INT32_MAX, "\xce\x7f\xff\xff\xff"},
                                               {-32, "\xe0"},
                                               {-33, "\xd0\xdf"},
                                               {-129, "\xd1\xff\x7f"},
                                               {-32769, "\xd2\xff\xff\x7f\xff"},
                                               {INT32_MIN, "\xd2\x80\x00\x00\x00"s}};
  for (const auto& [value, bytes] : cases) {
    MessagePackWriter writer;
    writer.WriteInt32(value);
    EXPECT_EQ(writer.Bytes(), bytes) << value;
    EXPECT_EQ(MessagePackReader(bytes).ReadInt32(), value);
  }
}

TEST(WireForm, ColumnsRefuseTheWrongForms) {
  const std::string zeros(8, '\0');
  // The 64-bit forms are refused even for a value of 0. ce 80 00 00 00 is 2147483648, one above
  // INT32_MAX, and cd 01 lacks its second byte.
  for (const std::string& bytes :
       {"\xcf" + zeros, "\xd3" + zeros, "\xce\x80" + zeros, "\xc0"s, "\xca" + zeros, "\xa0"s, "\xcd\x01"s}) {
    EXPECT_THROW(MessagePackReader(bytes).ReadInt32(), MasterDataError);
  }
  for (const std::string& bytes : {"\xcb" + zeros, "\xc0"s})
    EXPECT_THROW(MessagePackReader(bytes).ReadFloat(), MasterDataError);
  // The last one announces 4294967295 bytes of text and brings none.
  for (const std::string& bytes : {"\x01"s, "\xc4\x00"s, "\xdb\xff\xff\xff\xff"s}) {
    EXPECT_THROW(MessagePackReader(bytes).ReadText(), MasterDataError);
  }
  // A float column accepts integers, even the 64-bit form that an int column refuses, but not a
  // double.
  EXPECT_EQ(MessagePackReader("\xfe").ReadFloat(), -2.0f);
  EXPECT_EQ(MessagePackReader("\xcf\x80" + zeros).ReadFloat(), 0x1p63f);
}

TEST(WireForm, TextsKeepAbsenceAndMendBrokenCharacters) {
  EXPECT_TRUE(Read<StructHelpMain>("\x92\x01\xc0").name.IsAbsent());
  EXPECT_FALSE(Read<StructHelpMain>("\x92\x01\xa0").name.IsAbsent());
  // ff never occurs in UTF-8 and the final e3 lacks its two further bytes, so each becomes U+FFFD.
  // ed 9f bf is U+D7FF, the last character before the surrogates, and is kept.
  EXPECT_EQ(Read<StructHelpMain>("\x92\x01\xac"
                                 "あ¥\xff!\xed\x9f\xbf?\xe3")
                .name,
            "あ¥\uFFFD!\uD7FF?\uFFFD");
  // c0 af is an overlong form and ed a0 80 a surrogate; each whole sequence gives one U+FFFD, not
  // one for each byte.
  EXPECT_EQ(Read<StructHelpMain>("\x92\x01\xa8"
                                 "a\xc0\xaf"
                                 "b\xed\xa0\x80"
                                 "c")
                .name,
            "a\uFFFDb\uFFFDc");

  // 31 bytes is the most that the one-byte text header can count; 32 needs d9 and a length byte.
  const StructHelpMain absent{1, {}}, longest{1, std::string(31, 'x')}, longer{1, std::string(32, 'x')};
  EXPECT_EQ(Written(&absent), "\x92\x01\xc0");
  EXPECT_TRUE(Written(&longest).starts_with("\x92\x01\xbf"));
  EXPECT_TRUE(Written(&longer).starts_with("\x92\x01\xd9\x20"));
  EXPECT_EQ(Written<StructHelpMain>(nullptr), "\xc0");
}

TEST(WireForm, ColumnsStandAtTheirPositions) {
  const auto character = Read<StructCharacter>(Counting(34));
  EXPECT_EQ(std::tuple(character.rarity, character.hp_min, character.luck_max, character.skill_gvg_id),
            std::tuple(3, 12, 27, 33));
  EXPECT_EQ(Written(&character), Counting(34));
  const auto enemy = Read<StructEnemy>(Counting(28, {2, 3, 16, 20}));
  EXPECT_EQ(std::tuple(enemy.enemy_element_id, enemy.max_stan_first, enemy.image_size), std::tuple(13, 14, 27));
  const auto act = Read<StructQuestAct>(Counting(8));
  EXPECT_EQ(std::tuple(act.save_point, act.background, act.battle_bgm), std::tuple(4, 5, 7));
  const auto line = Read<SceneLine>(Counting(32, {2, 4, 7, 9, 12, 14, 17, 23, 25, 27, 29, 31}));
  EXPECT_EQ(std::tuple(line.center_image_id, line.speaker, line.bgm, line.general_effect_id_5),
            std::tuple(8, 18, 21, 30));

  const auto opening = Read<StructScenarioCharacterQuestStart>(Counting(7, {2, 3}));
  EXPECT_EQ(std::tuple(opening.headline_bg, opening.town_bar_id), std::tuple(5, 6));
  // A row of fewer than sixteen items gets a one-byte header, so 97 takes the place of the three
  // bytes dc 00 07 from Counting.
  EXPECT_EQ(Written(&opening), "\x97" + Counting(7, {2, 3}).substr(3));

  // The amounts and rates of what an expedition brings back are not published, even where a file still has them.
  const auto reward = Read<StructExpeditionReturnReward>("\x95\x01\x0b\xcd\x27\x75\x02\x1e");
  EXPECT_EQ(std::tuple(reward.return_reward_id, reward.resource_type, reward.resource_id, reward.amount, reward.rate),
            std::tuple(1, 11, 10101, 0, 0));
  // The trailing 2 and 30 were read past, so the row goes back out with three items instead of
  // five.
  EXPECT_EQ(Written(&reward), "\x93\x01\x0b\xcd\x27\x75");

  const std::string rankBytes = "\x93\x02\x03\xca\x3f\xc0\x00\x00"s;
  const auto rank = Read<StructGuildRank>(rankBytes);
  EXPECT_EQ(rank.rate, 1.5f);
  EXPECT_EQ(Written(&rank), rankBytes);
}

TEST(WireForm, ShortRowsKeepDefaultsAndSurplusItemsAreSkipped) {
  EXPECT_EQ(Read<StructStamp>("\x90").id, 0);
  EXPECT_TRUE(Read<StructStamp>("\xdd\x00\x00\x00\x01\x07"s).name.IsAbsent());

  // One surplus item of each kind must be stepped over with its full length. The last nests a
  // million arrays, so skipping cannot afford a call for each level.
  const std::string surplus[] = {"\xc3",
                                 "\x81\xa1k\x92\x01\x80",
                                 "\xde\x00\x01\x01\x02"s,
                                 "\xc5\x00\x02xy"s,
                                 "\xd9\x01x",
                                 "\xd5\x01xy",
                                 "\xc7\x01\x05x",
                                 "\xcbxxxxxxxx",
                                 "\xd3xxxxxxxx",
                                 "\xcdxx",
                                 std::string(1'000'000, '\x91') + '\x01'};
  for (const std::string& item : surplus) EXPECT_EQ(Read<StructGachaBox>("\x92\x07" + item).box_id, 7);
  // c1 is the one code that MessagePack leaves unused, so there is no length by which to skip it.
  EXPECT_THROW(Read<StructGachaBox>("\x92\x07\xc1"), MasterDataError);
}

TEST(TableFile, ReadsPlainAndCompressedTablesAndDropsNilRows) {
  // Three rows in eight bytes, the middle one nil. They are read plain, then in two extension
  // forms of type 63: c7 0a counts ten bytes, being the length 08, the token 80 and the literals;
  // c9 counts fourteen, as the length takes five bytes there.
  const std::string rows = "\x93\x92\x01\x01\xc0\x92\x02\x01";
  // The block is a single run of eight literals.
  for (const std::string& payload :
       {rows, "\xc7\x0a\x63\x08\x80" + rows, "\xc9\x00\x00\x00\x0e\x63\xd2\x00\x00\x00\x08\x80"s + rows}) {
    MasterData data;
    data.Open(DBNames::m_stamp, FileOf(payload));
    ASSERT_EQ(data.GetStamps().size(), 2u);
    EXPECT_EQ(data.GetStamps()[1]->id, 2);
  }
}

TEST(TableFile, CompressesFromSixtyFourBytes) {
  const auto rowsOf = [](int bytes) {
    // Three header bytes and one byte for each empty row, so the payload has exactly the size
    // asked for.
    return "\xdc\x00"s + static_cast<char>(bytes - 3) + std::string(bytes - 3, '\x90');
  };
  EXPECT_EQ(MasterTableFile::Write({{"m_stamp", rowsOf(63)}}), FileOf(rowsOf(63)));
  const std::string file = MasterTableFile::Write({{"m_stamp", rowsOf(64)}});
  EXPECT_TRUE(file.starts_with(FileOf("\xc9")));
  // Skips c9 and its four length bytes to reach the type and the unpacked length, 40 in hex for
  // 64.
  EXPECT_EQ(file.substr(FileOf("").size() + 5, 6), "\x63\xd2\x00\x00\x00\x40"s);
}

TEST(TableFile, RefusesDamage) {
  const std::string damaged[] = {
      "",
      "<html>",
      "\x90",
      "\x91\x93\xa7m_stamp\x90\x90",
      FileOf("\x01"),
      FileOf("\x92\x90"),
      FileOf("\xdd\xff\xff\xff\xff"),                       // more rows than bytes
      FileOf("\xc7\x07\x63\xd2\x7f\x00\x00\x00\x10\x90"s),  // a length that no block could reach
      FileOf("\xc7\x03\x63\x02\x10\x90"),                   // a block that falls short of its length
      FileOf("\xc7\x03\x63\xff\x10\x90"),
      FileOf("\xc7\x03\x62\x01\x10\x90")};
  for (const std::string& bytes : damaged) {
    // Open and Verify stand in one expression, since either may be the one that notices the
    // damage.
    EXPECT_THROW(MasterTableFile::Open(DBNames::m_stamp, bytes)->Verify(), MasterDataError)
        << testing::PrintToString(bytes);
  }
}

}  // namespace
}  // namespace VL
