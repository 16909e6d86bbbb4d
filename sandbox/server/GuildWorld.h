#pragma once

#include <utility>

#include "base/Json.h"
#include "base/Strings.h"
#include "master/Enums.h"
#include "sandbox/server/Call.h"

// The guilds of the sandbox. The made-up ones are the rows of "guilds"; a player's own guild lives in their account
// under "my_guild", with the others' members in "members" and the player's own place in "my_post", "my_role" and
// "my_role_request". Another account's guild is seen as that account keeps it. A player who belongs to no guild
// leads a guild of one, made on first sight.
namespace VL::Sandbox::GuildWorld {

constexpr int MASTER_POST = 1;

/// Drops the elements of a list for which `drops` holds.
template <class Predicate>
void EraseIf(Json& list, Predicate drops) {
  Json kept = Json::array();
  for (Json& element : list) {
    if (!drops(std::as_const(element))) kept.push_back(std::move(element));
  }
  list = std::move(kept);
}

/// The player's guild, made if there is none.
Json& Own(Call& call);
/// A guild as anyone sees it now, or null.
Json Find(const Call& call, int guildID);
/// Refuses an unknown guild.
Json Get(const Call& call, int guildID);

/// The members in the form of the guild replies; the player's own record among them when the guild is theirs.
Json Members(const Call& call, const Json& guild, int ownerID);
/// A player's public face: "name", "favorite_character_id", "total_power", "hours_away". Null for nobody.
Json Player(const Call& call, int userID);
std::string LastLogin(const Call& call, int hoursAway);

/// The post of a member of the player's guild; 0 for none or for who is no member.
int PostOf(const Json& guild, int userID, int ownID);
bool HasAuthority(const Call& call, int postID, EGuildPostCategory category);
/// Refuses the request unless the player's post grants it.
void RequireAuthority(Call& call, EGuildPostCategory category);
int MemberCount(const Json& guild);

/// The player leaves for a guild of their own, or joins `guild` (a copy as seen now) as a plain member.
void LeaveOwn(Call& call);
void Join(Call& call, Json guild);
/// What the profile and the home screen show of the player's guild.
void Publish(Call& call);

Json Summary(const Json& guild);
Json Recruit(const Json& guild);
Json BattleRecords(const Call& call, const Json& guild);

}  // namespace VL::Sandbox::GuildWorld
