/*
 * Turns winner ids and round lengths into picture paths and time texts, where an id of 0 stands
 * for a draw.
 */
#include "guild/record/GuildRecordMarks.h"

#include <fmt/format.h>

#include "engine/draw/Image.h"

namespace VL::GuildRecordMarks {

std::string ResultName(const API::GuildBattleRecord& record, int winnerID) {
  if (winnerID == 0) return "draw";
  return winnerID == record.guild.id ? "win" : "lose";
}

std::string ResultPath(const API::GuildBattleRecord& record, int winnerID, bool whole) {
  return fmt::format("Textures/common/result/{}{}", whole ? "result_" : "", ResultName(record, winnerID));
}

void ShowRounds(std::span<const Ref<Image>> marks, const API::GuildBattleRecord& record, bool hidesMissing,
                bool checksPeriod) {
  for (size_t i = 0; i < marks.size(); ++i) {
    // Marks and rounds are matched by index: with 3 marks and 2 details the third mark has no
    // round, and details beyond the last mark are ignored.
    const bool exists = i < record.details.size();
    marks[i]->SetActive(exists || !hidesMissing);
    std::string suffix;
    if (exists && (!checksPeriod || record.details[i].period >= 0)) {
      const int winner = record.details[i].result;
      // A lost round gets no suffix, so it looks the same as a plain mark.
      suffix = winner == 0 ? "_draw" : winner == record.guild.id ? "_win" : "";
    }
    marks[i]->LoadSprite("Textures/common/result/score_icon" + suffix);
  }
}

std::string RoundTime(int period) {
  // 75 gives "1分15秒", 59 gives "59秒" and 5 gives "05秒". Hours are not split off: 3600 gives
  // "60分00秒".
  return period > 59 ? fmt::format("{}分{:02}秒", period / 60, period % 60) : fmt::format("{:02}秒", period);
}

}  // namespace VL::GuildRecordMarks
