/*
 * Holds a guild's page: the guild, its members, board, recruiting and battle records, with the
 * counters beside them. One type serves the player's guild and others alike, and is_my_guild tells
 * which it is.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Json.h"
#include "net/replies/GuildBattleRecord.h"
#include "net/replies/GuildRecords.h"

namespace VL::API {

/// The reply of "/guild/index": the page of the player's guild or of another.
struct EventGuildIndex {
  using GuildBoardComment = guild_board_comment;
  using GuildRecruit = API::guild_recruit;
  using GuildBattleRecord = API::GuildBattleRecord;

  struct Guild {
    Guild() = default;
    explicit Guild(const Json& context);

    int id = 0;
    std::string name;
    int lv = 0;
    int rank = 0;
    std::int64_t title_id = 0;
    int max_member = 0;
  };

  // The shared member record with the role added. The base also brings user_id and post_id, by
  // which the page finds the player's post.
  struct GuildMember : guild_member {
    GuildMember() = default;
    explicit GuildMember(const Json& context);

    int role = 0;
  };

  EventGuildIndex() = default;
  explicit EventGuildIndex(const Json& context);

  Guild guild;
  std::vector<GuildMember> guild_members;
  std::vector<GuildBoardComment> guild_board_comments;
  GuildRecruit guild_recruit;
  std::vector<GuildBattleRecord> guild_battle_records;
  int total_win_count = 0;
  int join_request_count = 0;
  bool is_recruiting = false;
  int un_read_count = 0;
  int join_request_status = 0;
  bool rank_up_flag = false;
  int before_rank = 0;
  int after_rank = 0;
  bool is_my_guild = false;
  // Derived from guild_members while the reply is read, and 0 when the player is not found there
  // or the guild is another's.
  int myPostID = 0;  ///< The player's post, in their own guild.
};

}  // namespace VL::API
