/*
 * Checks three small rules of the guild pages on plain values: which guilds the trail remembers,
 * how a round's length is written and which result picture a record gets.
 */
#include <gmock/gmock.h>

#include "guild/record/GuildRecordMarks.h"
#include "guild/top/GuildTopModel.h"

namespace VL {
namespace {

TEST(GuildTopTrail, TheOwnGuildStartsItAndARepeatedGuildCountsOnce) {
  struct Case {
    std::vector<int> trail;
    bool isMyGuild;
    int guildID;
    std::vector<int> after;
  };
  // The own guild resets the trail to a single 0, whatever its id, here 12. Another guild is
  // appended unless it is already last, so 7 after {0, 7} changes nothing but 7 after {0, 7, 9} is
  // added again.
  for (const Case& c : std::vector<Case>{{{}, true, 12, {0}},
                                         {{0, 7, 9}, true, 12, {0}},
                                         {{0, 7}, false, 7, {0, 7}},
                                         {{0, 7, 9}, false, 7, {0, 7, 9, 7}},
                                         {{}, false, 7, {7}}}) {
    std::vector<int> trail = c.trail;
    GuildTopModel::PushGuild(trail, c.isMyGuild, c.guildID);
    EXPECT_EQ(trail, c.after) << testing::PrintToString(c.trail);
  }
}

TEST(GuildRecordMarks, ARoundLastsInSecondsUnderAMinuteAndInMinutesFromOne) {
  // From 60 up the seconds are split by 60 and padded to two digits: 125 is 2 minutes and 5
  // seconds. Writing the first entry as a std::pair fixes the type for the braced ones after it.
  for (const auto& [period, text] : {std::pair(59, "59秒"), {60, "1分00秒"}, {125, "2分05秒"}, {5, "05秒"}}) {
    EXPECT_EQ(GuildRecordMarks::RoundTime(period), text);
  }
}

TEST(GuildRecordMarks, AResultIsReadFromTheSideOfTheRecordsGuild) {
  API::GuildBattleRecord record;
  record.guild.id = 4;
  EXPECT_EQ(GuildRecordMarks::ResultPath(record, 4), "Textures/common/result/win");
  EXPECT_EQ(GuildRecordMarks::ResultPath(record, 9), "Textures/common/result/lose");
  // The draw flag goes before the comparison of ids, so the 0 has no effect.
  EXPECT_EQ(GuildRecordMarks::ResultPath(record, 0, true), "Textures/common/result/result_draw");
}

}  // namespace
}  // namespace VL
