/*
 * Reads the arena page on top of the schedule, which the ArenaSchedule base takes from the same
 * JSON object. The reward rows work alike: their Reward base reads first, then the row adds its
 * own fields.
 */
#include "net/replies/EventGuildBattleTop.h"

#include "player/records/FieldReader.h"

namespace VL::API {

EventGuildBattleTop::GuildData::GuildData(const Json& context) {
  VL_READ_FIELDS(context, strategy_comment);
  // The guild's fields lie beside "strategy_comment" in one object, so the whole context is handed
  // on.
  guild = API::guild(context);
}

EventGuildBattleTop::Party::Party(const Json& context) {
  VL_READ_FIELDS(context, unit_name, leader_character_id, total_power);
}

EventGuildBattleTop::BPReward::BPReward(const Json& context) : Reward(context) {
  VL_READ_FIELDS(context, id, bp_id, need_point);
}

EventGuildBattleTop::Rewards::Rewards(const Json& context) : Reward(context) {
  VL_READ_FIELDS(context, reward_id, active_member_num, rank);
}

EventGuildBattleTop::EventGuildBattleTop(const Json& context) : ArenaSchedule(context) {
  VL_READ_FIELDS(context, guild_battle_status, guild, rival_guild, regular_request_count, support_request_count,
                 role_request, party, bp, bp_rewards, rank_participation_rewards, rank_win_rewards, banners,
                 battle_result_cache, post_id);
  for (const Json& guardian : FieldReader(context).List("guild_guardians")) {
    // An entry that is no object is skipped and does not count as an error.
    if (!guardian.is_object()) continue;
    const int slot = SafeLoad<int>(guardian, "no");
    // emplace never overwrites, so a repeated slot shows up here: with slots 1, 2, 1 the third
    // entry is rejected.
    if (!guild_guardians.emplace(slot, SafeLoad<int>(guardian, "guardian_id")).second)
      FieldReader::Reject("guild_guardians", "lists a slot twice");
  }
}

}  // namespace VL::API
