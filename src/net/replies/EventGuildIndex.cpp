#include "net/replies/EventGuildIndex.h"

#include <algorithm>

#include "net/replies/ReplyReader.h"
#include "player/UserDataManager.h"

namespace VL::API {

EventGuildIndex::Guild::Guild(const Json& context) {
  const ReplyReader read(context);
  read("id", id);
  read("name", name);
  read("lv", lv);
  read("rank", rank);
  read("title_id", title_id);
  read("max_member", max_member);
}

EventGuildIndex::GuildMember::GuildMember(const Json& context) : guild_member(context) {
  const ReplyReader read(context);
  read("role", role);
}

EventGuildIndex::EventGuildIndex(const Json& context) {
  const ReplyReader read(context);
  read("guild", guild);
  read.Required("guild_members", guild_members);
  read("guild_board_comments", guild_board_comments);
  read("guild_recruit", guild_recruit);
  read("guild_battle_records", guild_battle_records);
  read("total_win_count", total_win_count);
  read("join_request_count", join_request_count);
  read("is_recruiting", is_recruiting);
  read("un_read_count", un_read_count);
  read("join_request_status", join_request_status);
  read.Flag("rank_up_flag", rank_up_flag);
  read("before_rank", before_rank);
  read("after_rank", after_rank);
  read("is_my_guild", is_my_guild);

  if (!is_my_guild) return;
  const auto me = std::ranges::find(guild_members, UserDataManager::Inst().GetUserID(), &GuildMember::user_id);
  if (me != guild_members.end()) myPostID = me->post_id;
}

}  // namespace VL::API
