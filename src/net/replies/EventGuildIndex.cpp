/*
 * Reads a guild's page and, when it is the player's own, looks the player up among the members to
 * get their post. That search comes last because it needs both guild_members and is_my_guild.
 */
#include "net/replies/EventGuildIndex.h"

#include <algorithm>

#include "player/UserDataManager.h"
#include "player/records/FieldReader.h"

namespace VL::API {

EventGuildIndex::Guild::Guild(const Json& context) {
  VL_READ_FIELDS(context, id, name, lv, rank, title_id, max_member);
}

EventGuildIndex::GuildMember::GuildMember(const Json& context) : guild_member(context) {
  VL_READ_FIELDS(context, role);
}

EventGuildIndex::EventGuildIndex(const Json& context) {
  VL_READ_FIELDS(context, guild, guild_board_comments, guild_recruit, guild_battle_records, total_win_count,
                 join_request_count, is_recruiting, un_read_count, join_request_status, before_rank, after_rank,
                 is_my_guild);
  const FieldReader read(context);
  read.Required("guild_members", guild_members);
  read.Flag("rank_up_flag", rank_up_flag);
  // On another guild's page myPostID stays 0.
  if (!is_my_guild) return;
  const auto me = std::ranges::find(guild_members, UserDataManager::Inst().GetUserID(), &GuildMember::user_id);
  // A player who is not in the list also leaves the post at 0.
  if (me != guild_members.end()) myPostID = me->post_id;
}

}  // namespace VL::API
