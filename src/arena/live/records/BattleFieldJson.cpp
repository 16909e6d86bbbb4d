/*
 * Builds the battle field from a full JSON map and then merges partial maps into it. The
 * constructor sorts the guilds into own and rival by guild id, and Update relies on that split to
 * pass each guild's entry to the right side. Fields absent from a partial map mostly keep their
 * value, through ReadIfPresent.
 */
#include "arena/live/records/BattleFieldJson.h"

#include "arena/live/records/RecordReading.h"

namespace VL::Events {
namespace {

std::vector<RoundResultJson> RoundResultsOf(const Json& map) {
  std::vector<RoundResultJson> results;
  ForEachMap(map, "round_results", [&](const Json& element) { results.emplace_back(element); });
  return results;
}

void Heal(GuildJson& guild) {
  if (guild.guardian) guild.guardian->hp = guild.guardian->max_hp;
  for (auto& [id, member] : guild.members) member.hp = member.max_hp;
}

}  // namespace

RoundResultJson::RoundResultJson(const Json& map)
    : guardian_id_a(Read<int>(map, "guardian_id_a")),
      guardian_id_b(Read<int>(map, "guardian_id_b")),
      win_guild_id(Read<int>(map, "win_guild_id")),
      lose_guild_id(Read<int>(map, "lose_guild_id")) {}

BattleFieldJson::BattleFieldJson(const Json& map, int guild_id) : match_id(Read<int>(map, "match_id")) {
  ForEachMap(map, "guilds", [&](const Json& element) {
    GuildJson guild(element);
    if (guild.guild_id == guild_id) {
      ownGuild = std::move(guild);
    } else {
      // Any guild with another id counts as the rival, so the last such entry in the list is kept.
      rivalGuild = std::move(guild);
      _hasRival = true;
    }
  });
  truce_begin_at = ReadDateNull(map, "truce_begin_at");
  bgm = Read<int>(map, "bgm");
  round_no = Read<int>(map, "round_no");
  round_results = RoundResultsOf(map);
  is_battle_end = Read<int>(map, "is_battle_end");
  SetDate(map);
}

void BattleFieldJson::Update(const Json& map) {
  ReadIfPresent(map, "round_no", round_no);
  // A list in the update replaces the earlier results as a whole instead of adding to them.
  if (Read<JsonList>(map, "round_results")) round_results = RoundResultsOf(map);
  truce_begin_at = ReadDateNull(map, "truce_begin_at");
  SetDate(map);
  ForEachMap(map, "guilds", [&](const Json& element) {
    if (Read<int>(element, "guild_id") == ownGuild.guild_id) {
      ownGuild.Update(element);
    } else if (_hasRival) {
      rivalGuild.Update(element);
    }
  });
  ReadIfPresent(map, "is_battle_end", is_battle_end);
}

void BattleFieldJson::SetDate(const Json& map) {
  ReadIfPresent(map, "round_begin_at", round_begin_at);
  ReadIfPresent(map, "round_end_at", round_end_at);
  ReadIfPresent(map, "battle_begin_at", battle_begin_at);
  ReadIfPresent(map, "battle_end_at", battle_end_at);
}

void BattleFieldJson::Full() {
  Heal(ownGuild);
  Heal(rivalGuild);
}

const MemberJson* BattleFieldJson::GetUser(int userID) const {
  if (const MemberJson* own = ownGuild.GetUser(userID)) return own;
  return rivalGuild.GetUser(userID);
}

MemberJson* BattleFieldJson::GetUser(int userID) {
  // The cast is sound because this overload is called only on an object that is not const.
  return const_cast<MemberJson*>(std::as_const(*this).GetUser(userID));
}

}  // namespace VL::Events
