#pragma once

#include <optional>
#include <vector>

#include "arena/live/records/GuildJson.h"
#include "base/DateTime.h"
#include "base/Json.h"

namespace VL::Events {

/// Who won a round, and with which guardians.
struct RoundResultJson {
  RoundResultJson() = default;
  explicit RoundResultJson(const Json& map);

  int guardian_id_a = 0;
  int guardian_id_b = 0;
  int win_guild_id = 0;
  int lose_guild_id = 0;
};

/// The whole arena battle as the server last described it: the two guilds, the rounds and their times.
struct BattleFieldJson {
  BattleFieldJson() = default;
  /// `guild_id` is the player's guild, which tells the two sides apart.
  BattleFieldJson(const Json& map, int guild_id);

  /// Takes what a partial battle field says. A truce ends unless the update names one.
  void Update(const Json& map);
  /// Copies the round's and the battle's times that the map carries.
  void SetDate(const Json& map);
  /// Both guardians and every member back to full health, as a new interval begins.
  void Full();

  /// The member in the own guild, else in the rival guild, else null.
  const MemberJson* GetUser(int userID) const;
  MemberJson* GetUser(int userID);
  std::vector<MemberJson> GetOwnMember(bool isFront) const { return ownGuild.GetMember(isFront); }
  std::vector<MemberJson> GetRivalMember(bool isFront) const { return rivalGuild.GetMember(isFront); }

  int match_id = 0;
  GuildJson ownGuild;
  GuildJson rivalGuild;
  std::optional<DateTime> truce_begin_at;
  int bgm = 0;
  int round_no = 0;
  std::vector<RoundResultJson> round_results;
  int is_battle_end = 0;
  DateTime round_begin_at;
  DateTime round_end_at;
  DateTime battle_begin_at;
  DateTime battle_end_at;

 private:
  bool _hasRival = false;
};

}  // namespace VL::Events
