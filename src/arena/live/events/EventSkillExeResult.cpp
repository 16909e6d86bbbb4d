/*
 * Reads the plain values first, then the nested parts, each of which may be missing. Only the
 * skill's outcome becomes a typed record; both battle fields stay raw Json.
 */
#include "arena/live/events/EventSkillExeResult.h"

#include "arena/live/records/RecordReading.h"

namespace VL::Events {

EventSkillExeResult::EventSkillExeResult(const SocketIOClient::Message& e)
    : EventBase(e),
      guild_id(Read<int>(args, "guild_id")),
      st(Read<int>(args, "st")),
      st_updated_at(ReadDate(args, "st_updated_at")),
      stun_begin_at(ReadDate(args, "stun_begin_at")),
      dynamis_gauge(Read<int>(args, "dynamis_gauge")),
      dynamis_gauge_updated_at(ReadDate(args, "dynamis_gauge_updated_at")) {
  if (const Json* outcome = MapOf(args, "skill_exe_result")) skill_exe_result.emplace(*outcome);
  if (const Json* field = MapOf(args, "battle_field")) battleField = *field;
  // The next field is wrapped twice, so `nextBattleField` stays empty if either map is missing.
  if (const Json* next = MapOf(args, "next_battle_field")) {
    if (const Json* field = MapOf(*next, "battle_field")) nextBattleField = *field;
  }
  if (const Json* log = MapOf(args, "action_log")) action_log = Read<std::optional<std::string>>(*log, "messages");
  for (const Json& line : Read<JsonList>(args, "passive_skill_log")) {
    // A string is taken without its quotes; another value is kept as JSON text, so the number 5
    // becomes "5".
    passive_skill_log.push_back(line.is_string() ? line.get<std::string>() : line.dump());
  }
}

}  // namespace VL::Events
