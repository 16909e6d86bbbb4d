#pragma once

#include <span>
#include <string>

#include "engine/core/Ref.h"
#include "net/replies/GuildBattleRecord.h"

namespace VL {

class Image;

/// The pictures that tell how a guild's battles and rounds went, from the side of `record.guild`.
namespace GuildRecordMarks {

/// "win", "lose" or "draw" for a winner's id.
std::string ResultName(const API::GuildBattleRecord& record, int winnerID);
/// "Textures/common/result/{win,lose,draw}", or with `whole` the battle's "result_" pictures.
std::string ResultPath(const API::GuildBattleRecord& record, int winnerID, bool whole = false);
/// One mark a round: won, drawn or plain. With `hidesMissing` a round that is not there hides its mark; otherwise the
/// mark is plain, as it is for a round without a length when `checksPeriod`.
void ShowRounds(std::span<const Ref<Image>> marks, const API::GuildBattleRecord& record, bool hidesMissing,
                bool checksPeriod);
/// "{0}分{1:D2}秒" from a minute on, else "{0:D2}秒".
std::string RoundTime(int period);

}  // namespace GuildRecordMarks
}  // namespace VL
