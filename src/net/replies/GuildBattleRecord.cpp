/*
 * Builds a finished match from JSON, with both sides and its rounds, and settles how absent
 * periods, empty dates and null rounds are stored.
 */
#include "net/replies/GuildBattleRecord.h"

#include <cstdint>

#include "player/records/FieldReader.h"

namespace VL::API {
namespace {

int ReadLow32Bits(const Json& context, std::string_view key) {
  // Loading 64 bits first lets a larger id through, and the cast then keeps its low half:
  // 4294967301 becomes 5.
  return static_cast<int>(SafeLoad<std::int64_t>(context, key));
}

}  // namespace

GuildBattleRecord::Guild::Guild(const Json& context) {
  VL_READ_FIELDS(context, id, name, title_id, lv, rank, leader_character_id);
}

GuildBattleRecord::Detail::Detail(const Json& context) {
  VL_READ_FIELDS(context, result);
  // Set before the optional read, so a map without a period ends at -1, while a record built from
  // anything else keeps 0.
  if (context.is_object()) period = -1;
  FieldReader(context).IfPresent("period", period);
  guardian_id_a = ReadLow32Bits(context, "guardian_id_a");
  guardian_id_b = ReadLow32Bits(context, "guardian_id_b");
}

GuildBattleRecord::GuildBattleRecord(const Json& context) {
  VL_READ_FIELDS(context, guild, rival_guild, match_id, result);
  // An empty text leaves the date at its default instead of being parsed.
  if (!SafeLoad<std::string>(context, "date").empty()) VL_READ_FIELDS(context, date);
  for (const Json& round : SafeLoad<JsonList>(context, "details")) {
    // Null rounds are dropped, so an index in `details` can differ from the one in the reply.
    if (!round.is_null()) details.emplace_back(round);
  }
}

}  // namespace VL::API
