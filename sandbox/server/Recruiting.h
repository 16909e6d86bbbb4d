#pragma once

#include <array>
#include <string>

#include "base/Json.h"
#include "sandbox/server/Call.h"

// What the two sides of recruiting share: the guilds' search and invitations, and the players' scout board and join
// requests.
//
// A player keeps the guilds they have asked to join under "guild_join_requests" and those that invite them under
// "guild_invitations", as lists of guild ids, with the dates under "guild_join_request_dates" and
// "guild_invitation_dates" (maps from the id as text). Their scout sheet is "scout_sheet", and "on_scout_board" says
// whether it is up. The made-up players of the board are the rows of "scout_board".
namespace VL::Sandbox::Recruiting {

/// Search replies hold this many entries a page, and one more when a further page follows.
constexpr int PAGE_SIZE = 20;

/// The flag names of the arena times, in the order of their rows.
constexpr const char* ENTRY_FLAGS[] = {"entry_12", "entry_21", "entry_23"};

/// Nobody joins, leaves or is invited while an arena battle is being fought.
bool IsArenaOn(const Call& call);
/// "move_limitation" and "regulation_message" for the guild's side, and for the player's, who also waits a day after
/// leaving a guild.
Json GuildRegulation(const Call& call);
Json PlayerRegulation(const Call& call);
/// Refuses with the message when the regulation is on.
void RequireOpen(const Json& regulation);

/// The arena times asked for with "entry_1" to "entry_3" (each a row's id), as flags in row order.
std::array<bool, 3> RequestedEntries(const Call& call);

/// A player's sheet on the board, or null when they are not on it.
Json BoardSheet(const Call& call, int userID);
/// A player as a guild that scouts sees them: the sheet with "user_id", "name", "leader_character_id", "total_power".
Json PlayerListing(const Call& call, int userID, const Json& sheet);
/// A guild as a player who looks for one sees it, with the date of the request or invitation.
Json GuildListing(const Call& call, const Json& guild, const std::string& createdAt);

/// The date kept for an entry of one of the player's lists, or now.
std::string DateOf(const Call& call, const char* dates, int guildID);
void SetDate(Call& call, const char* dates, int guildID);
void ForgetDate(Call& call, const char* dates, int guildID);

/// One page of matches with the first of the next, and whether it follows.
void Page(Call& call, const Json& matches, const char* key);

}  // namespace VL::Sandbox::Recruiting
