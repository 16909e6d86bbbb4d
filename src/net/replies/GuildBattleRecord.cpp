#include "net/replies/GuildBattleRecord.h"

#include <cstdint>

#include "net/replies/ReplyReader.h"

namespace VL::API {
namespace {

int ReadLow32Bits(const ReplyReader& read, std::string_view key) {
  std::int64_t value = 0;
  read(key, value);
  return static_cast<int>(value);
}

}  // namespace

GuildBattleRecord::Guild::Guild(const Json& context) {
  const ReplyReader read(context);
  read("id", id);
  read("name", name);
  read("title_id", title_id);
  read("lv", lv);
  read("rank", rank);
  read("leader_character_id", leader_character_id);
}

GuildBattleRecord::Detail::Detail(const Json& context) {
  const ReplyReader read(context);
  read("result", result);
  if (context.is_object()) period = -1;
  read.IfPresent("period", period);
  guardian_id_a = ReadLow32Bits(read, "guardian_id_a");
  guardian_id_b = ReadLow32Bits(read, "guardian_id_b");
}

GuildBattleRecord::GuildBattleRecord(const Json& context) {
  const ReplyReader read(context);
  read("guild", guild);
  read("rival_guild", rival_guild);
  read("match_id", match_id);
  read("result", result);

  std::string dateText;
  read("date", dateText);
  if (!dateText.empty()) read("date", date);

  for (const Json& round : read.List("details")) {
    if (!round.is_null()) details.emplace_back(round);
  }
}

}  // namespace VL::API
