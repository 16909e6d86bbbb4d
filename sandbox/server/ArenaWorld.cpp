/*
 * Works out the guild's arena battles from the clock, the guild's entry flags and the master data
 * instead of a stored schedule. Entries, WindowOn and RivalFor give the windows and the rival of a
 * day; CurrentBattle and LastEndedBattle search yesterday and today with them, so the same data
 * gives the same match number each time. KeepResult uses that number to record a finished battle
 * once in the guild's records and to pay its points. Points and the cached result lie in the
 * account's arena object, reached through State.
 */
#include "sandbox/server/ArenaWorld.h"

#include <algorithm>

#include "base/DictionaryExtension.h"
#include "sandbox/server/ArenaBattle.h"
#include "sandbox/server/GuildWorld.h"
#include "sandbox/server/Rows.h"

namespace VL::Sandbox::ArenaWorld {
namespace {

// Entry ids with their flags in the guild's recruit object. The order matters: when the spans of
// two entries overlap on a day, CurrentBattle takes the one listed first. An id must stay below
// 100 to fit the last two digits of a match number.
constexpr std::pair<int, const char*> ENTRY_FLAGS[] = {{12, "entry_12"}, {21, "entry_21"}, {23, "entry_23"}};
constexpr int BEGINNER_RANK = 1;
// Parts of the arena state that belong to one guild. The points under bp are not among them, so
// they stay with the player when the guild changes.
constexpr const char* GUILD_KEYS[] = {"strategy_comment", "result_cache"};
constexpr std::size_t GUARDIANS = 3;

// Without a guild this gives an empty object, so that callers can read it with defaults. It is
// static because the returned reference must outlive the call.
const Json& OwnGuild(const Call& call) {
  static const Json NONE = Json::object();
  const Json& guild = call.account["my_guild"];
  return guild.is_object() ? guild : NONE;
}

int OwnGuildID(const Call& call) { return SafeLoad<int>(OwnGuild(call), "id"); }

/// The window of an entry that begins on `day`; one that ends before it begins ends the next day.
std::optional<std::pair<DateTime, DateTime>> WindowOn(const Call& call, int entryID, DateTime day) {
  const Json* entry = call.master.Find("m_gvg_entry", entryID);
  if (!entry) return std::nullopt;
  const auto begin = DateTime::TryParse(entry->value("begin_at", ""));
  const auto end = DateTime::TryParse(entry->value("end_at", ""));
  if (!begin || !end) return std::nullopt;
  DateTime from = day + begin->TimeOfDay(), to = day + end->TimeOfDay();
  // A window from 23:30 to 00:30 gets its end on the next day; equal times make a window of 24
  // hours.
  if (to <= from) to = to.AddDays(1);
  return std::pair{from, to};
}

/// Guilds of the same mode meet: beginners one another, the others the rest. The same window of the same day always
/// brings the same rival.
int RivalFor(const Call& call, int entryID, DateTime day) {
  const Json& own = OwnGuild(call);
  const bool isBeginner = SafeLoad<int>(own, "rank") == BEGINNER_RANK;
  std::vector<int> same, others;
  for (const Json& guild : call.master.Rows("guilds")) {
    const int id = guild.at("id");
    if (id == OwnGuildID(call)) continue;
    ((guild.at("rank") == BEGINNER_RANK) == isBeginner ? same : others).push_back(id);
  }
  // Guilds of the other mode step in only when none shares the own one. With no other guild at all
  // the result is 0, which the callers take as no battle.
  const std::vector<int>& pool = same.empty() ? others : same;
  if (pool.empty()) return 0;
  const auto dayNumber = static_cast<size_t>(day.Ticks() / TimeSpan::TICKS_PER_DAY);
  // With five guilds in the pool, day number 100 and entry 12 give 112 % 5 = 2, the third guild;
  // the next day brings the fourth.
  return pool[(dayNumber + static_cast<size_t>(entryID)) % pool.size()];
}

/// A battle or a round as the guild's history tells it.
const char* Outcome(int winnerID, int ownID) { return winnerID == 0 ? "draw" : winnerID == ownID ? "win" : "lose"; }

/// The finished battle in the guild's history: its rounds in order, each guardian of "a" being the guild's own.
Json HistoryEntry(const Json& battleField, int ownID) {
  int rivalID = 0;
  for (const Json& guild : battleField.at("guilds")) {
    if (guild.value("guild_id", 0) != ownID) rivalID = guild.value("guild_id", 0);
  }
  // On the field the first guardian of a round is that of the guild with the lower id.
  const bool isOwnFirst = ownID < rivalID;
  Json rounds = Json::array(), details = Json::array();
  int ownWins = 0, rivalWins = 0;
  for (const Json& round : battleField.at("round_results")) {
    const int winner = round.value("win_guild_id", 0);
    if (winner == ownID) ++ownWins;
    if (winner == rivalID) ++rivalWins;
    const int first = round.value("guardian_id_a", 0), second = round.value("guardian_id_b", 0);
    rounds.push_back(Outcome(winner, ownID));
    // Here result is the winner's guild id, or 0 for a draw, while rounds holds words. With own id
    // 7 and rival id 3 the guardians swap places, since the field lists guild 3 first.
    details.push_back({{"period", static_cast<int>(ArenaBattle::ROUND_TIME.TotalSeconds())},
                       {"result", winner},
                       {"guardian_id_a", isOwnFirst ? first : second},
                       {"guardian_id_b", isOwnFirst ? second : first}});
  }
  // Rounds won decide: 2 to 1 is a win, while 1 to 1 with a drawn round leaves 0, a draw.
  const int winner = ownWins > rivalWins ? ownID : rivalWins > ownWins ? rivalID : 0;
  return {{"match_id", battleField.at("match_id")},    {"rival_id", rivalID},
          {"result", Outcome(winner, ownID)},          {"rounds", std::move(rounds)},
          {"date", battleField.at("battle_begin_at")}, {"details", std::move(details)}};
}

/// What a battle pays for taking part: the first step of the reward ladder of the period under way, so that every
/// battle brings the player nearer to a reward.
int BattlePoints(const Call& call) {
  int points = 0;
  for (const Json& period : call.master.Rows("m_gvg_bp")) {
    if (!call.IsOpen(period)) continue;
    for (const Json& step : call.master.Where("m_gvg_bp_reward", "bp_id", period.at("id"))) {
      const int need = step.value("need_point", 0);
      // A value of 0 means that no step was found yet, which is why steps needing 0 are skipped.
      // Steps of 300 and 100 give 100; without an open period the battle pays nothing.
      if (need > 0 && (points == 0 || need < points)) points = need;
    }
  }
  return points;
}

}  // namespace

Json& State(Call& call) {
  Json& state = call.account["arena"];
  if (!state.is_object()) state = Json::object();
  const int guildID = OwnGuildID(call);
  // Leaving a guild counts as a change too, as the id then becomes 0.
  if (state.value("guild_id", 0) != guildID) {
    for (const char* key : GUILD_KEYS) state.erase(key);
    state["guild_id"] = guildID;
  }
  return state;
}

std::vector<int> Entries(const Call& call) {
  const Json& recruit = OwnGuild(call).value("recruit", Json::object());
  std::vector<int> entries;
  for (const auto& [id, flag] : ENTRY_FLAGS) {
    const Json& value = recruit.value(flag, Json(false));
    // A flag counts as set when stored either as a boolean or as the number 1.
    if (value == true || value == 1) entries.push_back(id);
  }
  return entries;
}

std::optional<Battle> CurrentBattle(const Call& call) {
  if (OwnGuildID(call) == 0) return std::nullopt;
  // Yesterday's window may still be tallied after midnight.
  for (const DateTime day : {call.now.Date().AddDays(-1), call.now.Date()}) {
    for (const int entryID : Entries(call)) {
      const auto window = WindowOn(call, entryID, day);
      if (!window) continue;
      const auto [begin, end] = *window;
      // The span is wider than the battle, from MATCHING_LEAD before it up to, but not including,
      // TALLY_TIME after it. As yesterday is tried first, a battle still being tallied hides one
      // of today that is already matched.
      if (call.now < begin - MATCHING_LEAD || call.now >= end + TALLY_TIME) continue;
      const int rival = RivalFor(call, entryID, day);
      if (rival == 0) return std::nullopt;
      const Status status = call.now < begin ? MATCHED : call.now < end ? IN_BATTLE : TALLYING;
      // Six digits for the day on which the window begins, then two for the entry, so a battle
      // running past midnight keeps its number. LastEndedBattle must build it the same way,
      // because the records are searched by it.
      const int matchID = std::stoi(day.ToString("yyMMdd")) * 100 + entryID;
      return Battle{matchID, entryID, rival, begin, end, status};
    }
  }
  return std::nullopt;
}

std::optional<Battle> LastEndedBattle(const Call& call) {
  if (OwnGuildID(call) == 0) return std::nullopt;
  std::optional<Battle> last;
  for (const DateTime day : {call.now.Date().AddDays(-1), call.now.Date()}) {
    for (const int entryID : Entries(call)) {
      const auto window = WindowOn(call, entryID, day);
      // Keeps the window with the latest end; among equal ends the first one found stays. A window
      // ending exactly now counts as ended, just as CurrentBattle begins tallying at that moment.
      if (!window || window->second > call.now || (last && window->second <= last->end)) continue;
      const int rival = RivalFor(call, entryID, day);
      if (rival == 0) continue;
      const int matchID = std::stoi(day.ToString("yyMMdd")) * 100 + entryID;
      // The status is TALLYING however long ago the battle ended, even past TALLY_TIME.
      last = Battle{matchID, entryID, rival, window->first, window->second, TALLYING};
    }
  }
  return last;
}

bool IsKept(const Call& call, int matchID) {
  const Json& history = OwnGuild(call).value("records", Json::array());
  return history.is_array() && FindRow(history, {{"match_id", matchID}}) != nullptr;
}

// Tallying does not lock: the lock ends with the battle window, although CurrentBattle still
// returns the battle.
bool IsLocked(const Call& call) {
  const auto battle = CurrentBattle(call);
  return battle && (battle->status == MATCHED || battle->status == IN_BATTLE);
}

Json Schedule(const Call& call) {
  const auto battle = CurrentBattle(call);
  // Both flags hold for the whole span of CurrentBattle, from matching through tallying.
  Json schedule = {{"guild_battle_entries", Entries(call)},
                   {"is_matching", battle.has_value()},
                   {"is_battle_member", battle.has_value()}};
  if (battle) {
    schedule["battle_begin_at"] = battle->begin.ToString();
    schedule["battle_end_at"] = battle->end.ToString();
  }
  return schedule;
}

std::vector<int> GuardianOrder(const Call& call) {
  const Json& guild = OwnGuild(call);
  // A saved order is used as it is, even an empty one; otherwise the first three master rows stand
  // in.
  if (guild.contains("guardians")) return guild.at("guardians").get<std::vector<int>>();
  std::vector<int> ids;
  for (const Json& row : call.master.Rows("m_guardian")) {
    if (ids.size() == GUARDIANS) break;
    ids.push_back(row.at("id"));
  }
  return ids;
}

Json Guardians(const Call& call) {
  Json guardians = Json::array();
  int no = 0;
  for (const int id : GuardianOrder(call)) guardians.push_back({{"no", ++no}, {"guardian_id", id}});
  return guardians;
}

void AddBp(Call& call, int points) {
  Json& state = State(call);
  state["bp"] = state.value("bp", 0) + points;
}

void KeepResult(Call& call, Json battleField) {
  const int matchID = battleField.at("match_id");
  Json& guild = GuildWorld::Own(call);
  Json& history = guild["records"];
  if (!history.is_array()) history = Json::array();
  // A match already recorded ends here, so a repeated call neither counts the win nor pays the
  // points again.
  if (FindRow(history, {{"match_id", matchID}})) return;
  const Json entry = HistoryEntry(battleField, guild.at("id"));
  // The newest battle goes to the front. The entry remains a separate copy, so the lines below can
  // read it without the history.
  history.insert(history.begin(), entry);
  // The history is not touched past here: a new key of the guild may move it.
  const bool isWin = entry.at("result") == "win";
  if (isWin) guild["total_win_count"] = guild.value("total_win_count", 0) + 1;
  // A win pays double: with a first step of 100 it brings 200, a draw or a loss 100.
  AddBp(call, BattlePoints(call) * (isWin ? 2 : 1));
  // Caches the battle in the form BattleRecords gives it, not as the raw entry. If the match is
  // not among those records, the earlier result_cache stays.
  for (const Json& shown : GuildWorld::BattleRecords(call, guild)) {
    if (shown.at("match_id") == matchID) State(call)["result_cache"] = shown;
  }
}

}  // namespace VL::Sandbox::ArenaWorld
