// The arena preparation page: the guild's entries, its strategy message and the members' row requests.

#include <algorithm>
#include <utility>

#include "base/Strings.h"
#include "sandbox/server/ArenaBattle.h"
#include "sandbox/server/ArenaParties.h"
#include "sandbox/server/ArenaWorld.h"
#include "sandbox/server/GuildWorld.h"
#include "sandbox/server/Records.h"
#include "sandbox/server/Routes.h"

namespace VL::Sandbox {
namespace {

using EGuildPostCategory::COMMAND_MESSAGE;
using EGuildPostCategory::ENTRY;

constexpr int MAX_STRATEGY_LENGTH = 300;
constexpr int FRONT_ROW = 1;
constexpr int BACK_ROW = 2;
constexpr int BEGINNER_RANK = 1;
constexpr int LOWEST_NORMAL_RANK = 2;
constexpr const char* ENTRY_FLAGS[] = {"entry_12", "entry_21", "entry_23"};
constexpr const char* ENTRY_FIELDS[] = {"entry_1", "entry_2", "entry_3"};

Json GuildData(const Json& guild, const std::string& strategyComment) {
  Json data = GuildWorld::Summary(guild);
  data["strategy_comment"] = strategyComment;
  return data;
}

/// The unit that the player has chosen for the arena, and the party of it that they lead.
Json SelectedParty(Call& call) {
  ArenaParties parties(call);
  const Json* party = parties.SelectedParty();
  if (!party) return {{"unit_name", ""}, {"leader_character_id", 0}, {"total_power", 0}};
  const int unitID = party->at("unit_id"), partyID = party->at("party_id");
  const int leader = party->value("dynamis_character_id", 0);
  std::vector<int> fighters = parties.Members(unitID, partyID);
  if (leader != 0) fighters.push_back(leader);
  const int power = ArenaPartyPower(call, fighters, leader);
  const Json* unit = parties.FindUnit(unitID);
  return {{"unit_name", unit ? unit->value("name", "") : ""}, {"leader_character_id", leader}, {"total_power", power}};
}

std::pair<int, int> RoleRequestCounts(const Json& guild) {
  int front = 0, back = 0;
  const auto count = [&](int request) {
    if (request == FRONT_ROW) ++front;
    if (request == BACK_ROW) ++back;
  };
  count(guild.value("my_role_request", 0));
  for (const Json& member : guild.at("members")) count(member.value("role_request", 0));
  return {front, back};
}

/// The rewards of the seasons under way.
void AddRewards(Call& call) {
  Json bpRewards = Json::array(), win = Json::array(), participation = Json::array(), banners = Json::array();
  for (const Json& period : call.master.Rows("m_gvg_bp")) {
    if (!call.IsOpen(period)) continue;
    for (const Json& row : call.master.Where("m_gvg_bp_reward", "bp_id", period.at("id"))) bpRewards.push_back(row);
  }
  for (const Json& season : call.master.Rows("m_gvg")) {
    if (!call.IsOpen(season)) continue;
    for (Json row : call.master.Where("m_gvg_rank_win_reward", "reward_id", season.at("win_reward_id"))) {
      row["active_member_num"] = 0;
      win.push_back(std::move(row));
    }
    for (const Json& row :
         call.master.Where("m_gvg_rank_participation_reward", "reward_id", season.at("participation_reward_id"))) {
      participation.push_back(row);
    }
    if (season.value("event_banner_id", 0) != 0) banners.push_back(season.at("event_banner_id"));
  }
  // The reply is an ordered map, which moves its values as it grows.
  call.reply["bp_rewards"] = std::move(bpRewards);
  call.reply["rank_win_rewards"] = std::move(win);
  call.reply["rank_participation_rewards"] = std::move(participation);
  call.reply["banners"] = std::move(banners);
}

/// Every battle that the guild fought is kept, whether or not the player was on the field: once it has ended, the
/// first visit of the page plays it to its end by the clock, which keeps its record and pays its battle points.
void FinishGuildBattle(Call& call) {
  // The sandbox follows the guild's battles from the player's first visit of the page, or from the player's joining
  // one; those before are nobody's.
  Json& state = ArenaWorld::State(call);
  if (!state.contains("followed_since")) state["followed_since"] = call.now.ToString();
  const DateTime since = DateTime::Parse(state.at("followed_since").get<std::string>());
  const auto current = ArenaWorld::CurrentBattle(call);
  // The account holds one battle at a time; one under way or coming is not to be replaced by the one before.
  if (current && current->status != ArenaWorld::TALLYING) return;
  const auto ended = ArenaWorld::LastEndedBattle(call);
  if (!ended || ArenaWorld::IsKept(call, ended->matchID)) return;
  const Json& joined = std::as_const(call.account)["arena_battle"];
  const bool isJoined = joined.is_object() && joined.value("match_id", 0) == ended->matchID;
  if (!isJoined && ended->end <= since) return;
  ArenaBattle(call, *ended).Advance();
}

void Index(Call& call) {
  FinishGuildBattle(call);
  const Json guild = GuildWorld::Own(call);
  Json& state = ArenaWorld::State(call);
  const auto battle = ArenaWorld::CurrentBattle(call);
  Json& reply = call.reply;
  reply.update(ArenaWorld::Schedule(call));
  reply["guild_battle_status"] = battle ? battle->status : ArenaWorld::NO_OPPONENT;
  reply["guild"] = GuildData(guild, state.value("strategy_comment", ""));
  if (battle) {
    const Json rival = GuildWorld::Find(call, battle->rivalID);
    if (rival.is_object()) reply["rival_guild"] = GuildData(rival, "");
  }
  reply["guild_guardians"] = ArenaWorld::Guardians(call);
  const auto [front, back] = RoleRequestCounts(guild);
  reply["regular_request_count"] = front;
  reply["support_request_count"] = back;
  reply["role_request"] = guild.value("my_role_request", 0);
  reply["party"] = SelectedParty(call);
  reply["bp"] = state.value("bp", 0);
  AddRewards(call);
  reply["post_id"] = guild.value("my_post", 0);
  // The record of a finished battle greets the player once, when the tally is over.
  if (!battle && state.contains("result_cache")) {
    reply["battle_result_cache"] = state.at("result_cache");
    state.erase("result_cache");
  }
}

void RefuseWhileMatched(const Call& call) {
  if (ArenaWorld::IsLocked(call)) Refuse("マッチング中は変更できません。");
}

/// A beginner guild keeps the rank that it had, to take it up again in the normal mode.
int RankForMode(Json& guild, int mode) {
  const int rank = guild.at("rank");
  if (mode == ArenaWorld::BEGINNER_MODE) {
    if (rank != BEGINNER_RANK) guild["normal_rank"] = rank;
    return BEGINNER_RANK;
  }
  return rank == BEGINNER_RANK ? guild.value("normal_rank", LOWEST_NORMAL_RANK) : rank;
}

void DoEntry(Call& call) {
  GuildWorld::RequireAuthority(call, ENTRY);
  RefuseWhileMatched(call);
  const int mode = call.request.Int("mode");
  if (mode != ArenaWorld::BEGINNER_MODE && mode != ArenaWorld::NORMAL_MODE) Refuse("モードが正しくありません。");
  std::vector<int> windows;
  for (const Json& row : call.master.Rows("m_gvg_entry")) windows.push_back(row.at("id"));
  std::ranges::sort(windows);

  Json& guild = GuildWorld::Own(call);
  Json& recruit = guild["recruit"];
  for (size_t i = 0; i < std::size(ENTRY_FIELDS); ++i) {
    const bool isEntered = call.request.Has(ENTRY_FIELDS[i]);
    if (isEntered && (i >= windows.size() || call.request.Int(ENTRY_FIELDS[i]) != windows[i])) {
      Refuse("エントリーできない時間帯です。");
    }
    recruit[ENTRY_FLAGS[i]] = isEntered;
  }
  const int rank = RankForMode(guild, mode);
  guild["rank"] = rank;
  // The mode is the player's choice, not a rise or fall to announce on the guild page.
  guild["seen_rank"] = rank;
  GuildWorld::Publish(call);
  call.reply["rank"] = rank;
}

void Edit(Call& call) {
  GuildWorld::RequireAuthority(call, COMMAND_MESSAGE);
  const std::string& text = call.request.Text("strategy_comment");
  if (Strings::Utf16Length(text) > MAX_STRATEGY_LENGTH) Refuse("作戦メッセージが長すぎます。");
  ArenaWorld::State(call)["strategy_comment"] = text;
}

void RoleRequest(Call& call) {
  RefuseWhileMatched(call);
  const int role = call.request.Int("role");
  if (role != FRONT_ROW && role != BACK_ROW) Refuse("希望を選んでください。");
  Json& guild = GuildWorld::Own(call);
  guild["my_role_request"] = role;
  const auto [front, back] = RoleRequestCounts(guild);
  call.reply["regular_request_count"] = front;
  call.reply["support_request_count"] = back;
}

const Routes ROUTES = {{"/guild_battle/index", Index},
                       {"/guild_battle/do_entry", DoEntry},
                       {"/guild_battle/edit", Edit},
                       {"/guild_battle/role_request", RoleRequest}};

}  // namespace
}  // namespace VL::Sandbox
