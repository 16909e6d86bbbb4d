#include "net/replies/EventGuildBattleTop.h"

#include "net/replies/ReplyReader.h"

namespace VL::API {

EventGuildBattleTop::GuildData::GuildData(const Json& context) {
  const ReplyReader read(context);
  read("strategy_comment", strategy_comment);
  guild = API::guild(context);
}

EventGuildBattleTop::Party::Party(const Json& context) {
  const ReplyReader read(context);
  read("unit_name", unit_name);
  read("leader_character_id", leader_character_id);
  read("total_power", total_power);
}

EventGuildBattleTop::BPReward::BPReward(const Json& context) : Reward(context) {
  const ReplyReader read(context);
  read("id", id);
  read("bp_id", bp_id);
  read("need_point", need_point);
}

EventGuildBattleTop::Rewards::Rewards(const Json& context) : Reward(context) {
  const ReplyReader read(context);
  read("reward_id", reward_id);
  read("active_member_num", active_member_num);
  read("rank", rank);
}

EventGuildBattleTop::EventGuildBattleTop(const Json& context) : ArenaSchedule(context) {
  const ReplyReader read(context);
  read("guild_battle_status", guild_battle_status);
  read("guild", guild);
  read("rival_guild", rival_guild);
  read("regular_request_count", regular_request_count);
  read("support_request_count", support_request_count);
  read("role_request", role_request);
  read("party", party);
  read("bp", bp);
  read("bp_rewards", bp_rewards);
  read("rank_participation_rewards", rank_participation_rewards);
  read("rank_win_rewards", rank_win_rewards);
  read("banners", banners);
  read("battle_result_cache", battle_result_cache);
  read("post_id", post_id);

  for (const Json& guardian : read.List("guild_guardians")) {
    if (!guardian.is_object()) continue;
    const int slot = SafeLoad<int>(guardian, "no");
    if (!guild_guardians.emplace(slot, SafeLoad<int>(guardian, "guardian_id")).second)
      ReplyReader::Reject("guild_guardians", "lists a slot twice");
  }
}

}  // namespace VL::API
