#pragma once

#include <optional>
#include <string>
#include <vector>

#include "arena/live/events/EventBase.h"
#include "arena/live/records/SkillExeResultJson.h"
#include "base/DateTime.h"

namespace VL::Events {

/// What a member's skill did; it comes for every skill of both guilds.
struct EventSkillExeResult : EventBase {
  EventSkillExeResult() = default;
  explicit EventSkillExeResult(const SocketIOClient::Message& e);

  int guild_id = 0;
  int st = 0;
  DateTime st_updated_at;
  DateTime stun_begin_at;
  int dynamis_gauge = 0;
  DateTime dynamis_gauge_updated_at;
  std::optional<SkillExeResultJson> skill_exe_result;
  std::optional<Json> battleField;
  std::optional<Json> nextBattleField;
  std::optional<std::string> action_log;
  std::vector<std::string> passive_skill_log;
};

}  // namespace VL::Events
