#pragma once

#include <optional>
#include <vector>

#include "base/DateTime.h"
#include "base/Json.h"
#include "sandbox/server/Call.h"

// The arena as the sandbox runs it. A guild enters some of the daily windows of `m_gvg_entry`; the entries are the
// flags "entry_12", "entry_21" and "entry_23" of its recruiting record, which the guild pages show too. An hour before
// an entered window begins the guild is matched against another guild, and the battle runs from the window's begin to
// its end; for ten minutes after it the results are tallied. All of it follows from the clock: nothing is scheduled.
//
// What the arena keeps of a player is under "arena" in the account: "bp" (battle points of the current period),
// "followed_since" (from when the guild's battles are kept) and, for
// the guild it was written for ("guild_id"), "strategy_comment" and "result_cache" (the record of a finished battle,
// shown once). The guild's record holds its guardians' order ("guardians") and, newest first, its finished battles
// ("records").
namespace VL::Sandbox::ArenaWorld {

/// `guild_battle_status` of the preparation page.
enum Status { NO_OPPONENT = 0, MATCHED = 1, IN_BATTLE = 2, TALLYING = 3 };

constexpr TimeSpan MATCHING_LEAD = TimeSpan(1, 0, 0);
constexpr TimeSpan TALLY_TIME = TimeSpan(0, 10, 0);
constexpr int BEGINNER_MODE = 1;
constexpr int NORMAL_MODE = 2;

/// A matched battle of the player's guild.
struct Battle {
  int matchID = 0;
  int entryID = 0;
  int rivalID = 0;
  DateTime begin;
  DateTime end;
  Status status = NO_OPPONENT;
};

/// The player's arena state, emptied of the guild's part when the player is now in another guild.
Json& State(Call& call);

/// The `m_gvg_entry` ids that the guild has entered, ascending.
std::vector<int> Entries(const Call& call);
/// The matched battle that is coming, under way or being tallied; none between battles.
std::optional<Battle> CurrentBattle(const Call& call);
/// The guild's battle that ended last, today or yesterday; none before its first.
std::optional<Battle> LastEndedBattle(const Call& call);
/// Whether the guild's history holds that battle.
bool IsKept(const Call& call, int matchID);
/// While matched, the guild's entries and the members' roles stay as they are.
bool IsLocked(const Call& call);

/// "guild_battle_entries", "is_matching", "is_battle_member", "battle_begin_at" and "battle_end_at", as the home page
/// and the preparation page send them.
Json Schedule(const Call& call);

/// The guild's guardians in their order, one a round: the ids under "guardians" in the guild's record, which the
/// guardian routes keep, or the first three of `m_guardian` until someone reorders them.
std::vector<int> GuardianOrder(const Call& call);
/// The same as a list of {"no", "guardian_id"}, numbered from 1.
Json Guardians(const Call& call);
/// Battle points, which the battles add to.
void AddBp(Call& call, int points);
/// Keeps a finished battle, from its battle field, in the guild's history and, in the form of "/guild_battle/record",
/// for the next visit of the page, and pays the player its battle points: the first step of the period's reward
/// ladder for taking part, twice that for a win. A battle is kept once. The field is taken as a copy: the account may
/// grow meanwhile.
void KeepResult(Call& call, Json battleField);

}  // namespace VL::Sandbox::ArenaWorld
