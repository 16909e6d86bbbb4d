/*
 * Serves the player's requests for finding a guild: searching, asking to join, accepting an
 * invitation and posting a scout sheet. The handlers in ROUTES take their input from call.request,
 * keep state in call.account and answer through call.reply. Requests and invitations are each a
 * list of guild IDs with a separate set of dates, so a change to one has to be matched in the
 * other. Both ways into a guild pass through MoveTarget for the checks and then JoinFromSearch for
 * the move. The checks rely on Refuse not returning, and they come before the account is written.
 */
#include <algorithm>

#include "base/Strings.h"
#include "sandbox/server/GuildWorld.h"
#include "sandbox/server/Recruiting.h"
#include "sandbox/server/Routes.h"

namespace VL::Sandbox {
namespace {

// The player's side of recruiting: looking for a guild, asking to join, answering invitations and the scout board.
// Recruiting.h says where the account keeps it.

using Recruiting::ENTRY_FLAGS;

constexpr char REQUESTS[] = "guild_join_requests";
constexpr char REQUEST_DATES[] = "guild_join_request_dates";
constexpr char INVITATIONS[] = "guild_invitations";
constexpr char INVITATION_DATES[] = "guild_invitation_dates";
constexpr int MAX_COMMENT_LENGTH = 50;
constexpr int ACTIVITY_COUNT = 6;
constexpr int STYLE_COUNT = 5;
constexpr int ROLE_COUNT = 3;

// Replaces a missing or malformed entry with an empty array in the account itself, so callers can
// loop over the result or push to it without checking. The reference points into the account, so
// changes through it are kept.
Json& ListOf(Call& call, const char* key) {
  Json& list = call.account[key];
  if (!list.is_array()) list = Json::array();
  return list;
}

// Accepts a value that is not an array and counts it as empty, which lets callers pass an account
// entry that was never set.
bool Holds(const Json& list, int guildID) { return list.is_array() && std::ranges::count(list, Json(guildID)) > 0; }

// Removes the ID and its date together, so that a later request to the same guild does not find an
// old date. An ID that is not in the list leaves the list as it was.
void Drop(Call& call, const char* key, const char* dates, int guildID) {
  GuildWorld::EraseIf(ListOf(call, key), [&](const Json& id) { return id == guildID; });
  Recruiting::ForgetDate(call, dates, guildID);
}

/// The guilds of one of the player's lists, as listings; guilds that are gone are left out.
Json Listings(Call& call, const char* key, const char* dates) {
  Json listings = Json::array();
  for (const Json& id : ListOf(call, key)) {
    const Json guild = GuildWorld::Find(call, id);
    if (!guild.is_null())
      listings.push_back(Recruiting::GuildListing(call, guild, Recruiting::DateOf(call, dates, id)));
  }
  return listings;
}

// An account that has never touched the board has no boolean here and counts as not being on it.
bool IsOnBoard(const Call& call) {
  const Json& on = call.account["on_scout_board"];
  return on.is_boolean() && on.get<bool>();
}

// Works on a copy, so the default sheet goes into the reply without being stored. The default has
// the same keys as a saved sheet, with every choice at 0 and an empty comment.
Json Sheet(const Call& call) {
  Json sheet = call.account["scout_sheet"];
  if (!sheet.is_object()) {
    sheet = {{"activity", 0}, {"style", 0}, {"role", 0}, {"comment", ""}};
    for (const char* flag : ENTRY_FLAGS) sheet[flag] = 0;
  }
  return sheet;
}

void Recruit(Call& call) {
  call.reply["join_requests"] = Listings(call, REQUESTS, REQUEST_DATES);
  call.reply["invite_requests"] = Listings(call, INVITATIONS, INVITATION_DATES);
  call.reply["is_recruiting"] = IsOnBoard(call);
  call.reply.update(Recruiting::PlayerRegulation(call));
}

void ScoutSheet(Call& call) { call.reply["scout_sheet"] = Sheet(call); }

// Accepts 0 to count - 1: with ACTIVITY_COUNT at 6, the values 0 to 5 pass while -1 and 6 are
// refused.
int Bounded(const Call& call, const char* field, int count) {
  const int value = call.request.Int(field);
  if (value < 0 || value >= count) Refuse("設定できない値です。");
  return value;
}

void DoEntryScoutBoard(Call& call) {
  const std::string& comment = call.request.Text("comment");
  // Length is counted in UTF-16 units, so a character outside the Basic Multilingual Plane takes
  // two of the 50. A comment of exactly 50 units passes.
  if (comment.find_first_of("<>\n") != std::string::npos || Strings::Utf16Length(comment) > MAX_COMMENT_LENGTH) {
    Refuse("使用できない文字が含まれているか、長すぎます。");
  }
  // The whole sheet is built in a local first, because Bounded can refuse any field. A refused
  // form therefore leaves the earlier sheet and board state in place.
  Json sheet = {{"activity", Bounded(call, "activity", ACTIVITY_COUNT)},
                {"style", Bounded(call, "style", STYLE_COUNT)},
                {"role", Bounded(call, "role", ROLE_COUNT)},
                {"comment", comment}};
  // The entries match ENTRY_FLAGS by position, and the flags are stored as 0 or 1, the same form
  // that Sheet uses for its default.
  const std::array<bool, 3> entries = Recruiting::RequestedEntries(call);
  for (size_t i = 0; i < entries.size(); ++i) sheet[ENTRY_FLAGS[i]] = entries[i] ? 1 : 0;
  call.account["scout_sheet"] = std::move(sheet);
  call.account["on_scout_board"] = true;
  call.account["scout_board_at"] = call.now.ToString();
}

void CancelScoutBoard(Call& call) {
  if (!IsOnBoard(call)) Refuse("勧誘登録はすでに取り下げられています。");
  // Only the flag is cleared. The sheet stays in the account, so ScoutSheet can still return the
  // player's last choices.
  call.account["on_scout_board"] = false;
}

/// Whether a recruiting guild is what the player asks for; 0 in any condition asks for nothing.
bool Wants(const Call& call, const Json& listing) {
  const Request& request = call.request;
  // A search by name stands alone: once guild_name is present, the other conditions are not looked
  // at.
  if (request.Has("guild_name")) {
    return Strings::Contains(listing.at("name").get<std::string>(), request.Text("guild_name"));
  }
  const std::array<bool, 3> entries = Recruiting::RequestedEntries(call);
  // One shared entry flag is enough. If the player ticks the first and third, a guild with only
  // the third passes, and one with only the second does not. With nothing ticked the test is
  // skipped.
  if (std::ranges::count(entries, true) > 0) {
    bool shares = false;
    for (size_t i = 0; i < entries.size(); ++i) shares = shares || (entries[i] && listing.at(ENTRY_FLAGS[i]) == 1);
    if (!shares) return false;
  }
  const auto asked = [&](const char* key) { return request.Has(key) ? request.Int(key) : 0; };
  if (asked("mood") != 0 && listing.at("mood") != asked("mood")) return false;
  // A guild that asks for less experience than the player has takes them too.
  if (asked("experience") != 0 && listing.at("experience").get<int>() > asked("experience")) return false;
  // A guild whose own role is 0 matches whichever role the player asks for.
  if (asked("role") != 0 && listing.at("role") != 0 && listing.at("role") != asked("role")) return false;
  return asked("auto_join") == 0 || listing.at("auto_join") == 1;
}

/// Every guild that can be found: the made-up ones and those of the other accounts, as they are now.
Json AllGuilds(const Call& call) {
  Json guilds = Json::array();
  for (const Json& row : call.master.Rows("guilds")) {
    Json guild = GuildWorld::Find(call, row.at("id"));
    if (!guild.is_null()) guilds.push_back(std::move(guild));
  }
  for (const auto& [id, account] : call.allAccounts) {
    const Json& theirs = account["my_guild"];
    // Guilds that are in the master table were handled by the loop above, so they are skipped here
    // to avoid listing them twice. The object test has to come before the ID is read, since an
    // account may have no guild.
    if (id == call.account.Id() || !theirs.is_object() || call.master.Find("guilds", theirs.at("id").get<int>()))
      continue;
    Json guild = GuildWorld::Find(call, theirs.at("id"));
    if (!guild.is_null()) guilds.push_back(std::move(guild));
  }
  // Sorting by ID mixes both sources into one order that does not depend on how the accounts are
  // walked.
  std::stable_sort(guilds.begin(), guilds.end(),
                   [](const Json& a, const Json& b) { return a.at("id").get<int>() < b.at("id").get<int>(); });
  return guilds;
}

void SearchGuild(Call& call) {
  const int ownID = GuildWorld::Own(call).at("id");
  const Json& invitations = call.account[INVITATIONS];
  Json matches = Json::array();
  for (const Json& guild : AllGuilds(call)) {
    const int id = guild.at("id");
    const bool isFull = GuildWorld::MemberCount(guild) >= guild.at("max_member").get<int>();
    // Leaves out the player's own guild, guilds that are not recruiting and full ones. A guild
    // without the is_recruiting key counts as not recruiting.
    if (id == ownID || !guild.value("is_recruiting", false) || isFull) continue;
    Json listing = Recruiting::GuildListing(call, guild, call.now.ToString());
    if (!Wants(call, listing)) continue;
    // Tells the client that this guild has already invited the player. It is set after Wants, so
    // listings that are dropped do not need the lookup.
    listing["is_requesting_invite"] = Holds(invitations, id);
    matches.push_back(std::move(listing));
  }
  Recruiting::Page(call, matches, "guilds");
  call.reply.update(Recruiting::PlayerRegulation(call));
}

/// The guild that the player asks to move to, as it is now.
Json MoveTarget(Call& call) {
  Recruiting::RequireOpen(Recruiting::PlayerRegulation(call));
  const Json guild = GuildWorld::Get(call, call.request.Int("guild_id"));
  if (guild.at("id") == GuildWorld::Own(call).at("id")) Refuse("すでに加入しているギルドです。");
  // A player alone in a guild may move straight on; with a second member the count is 2 and the
  // player has to leave first.
  if (GuildWorld::MemberCount(GuildWorld::Own(call)) > 1) Refuse("今のギルドを脱退してから申請してください。");
  // Capacity is checked again here, because the guild may have filled up since the player saw it
  // in a search or got its invitation.
  if (GuildWorld::MemberCount(guild) >= guild.at("max_member").get<int>()) Refuse("このギルドは満員です。");
  return guild;
}

/// Joining ends the search: the board, the other requests and the invitations are behind the player.
void JoinFromSearch(Call& call, Json guild) {
  GuildWorld::Join(call, std::move(guild));
  call.account[REQUEST_DATES] = Json::object();
  call.account[INVITATIONS] = Json::array();
  call.account[INVITATION_DATES] = Json::object();
  call.account["on_scout_board"] = false;
}

// Either joins at once, when the guild's recruit settings have auto_join at 1, or leaves a
// request. A repeated request keeps the first entry and its date, and still answers with is_joined
// false.
void DoJoinRequest(Call& call) {
  Json guild = MoveTarget(call);
  // The ID is copied out now because the guild may be moved away below.
  const int id = guild.at("id");
  const bool joinsAtOnce = guild.at("recruit").value("auto_join", 0) == 1;
  if (joinsAtOnce) {
    JoinFromSearch(call, std::move(guild));
  } else if (!Holds(call.account[REQUESTS], id)) {
    ListOf(call, REQUESTS).push_back(id);
    Recruiting::SetDate(call, REQUEST_DATES, id);
  }
  call.reply["is_joined"] = joinsAtOnce;
}

void CancelJoinRequest(Call& call) {
  const int id = call.request.Int("guild_id");
  if (!Holds(call.account[REQUESTS], id)) Refuse("この申請はすでに取り消されています。");
  Drop(call, REQUESTS, REQUEST_DATES, id);
}

// The invitation is checked before the guild, so a withdrawn one is reported as such even if the
// guild is also full. An invitation skips the auto_join test, but the other conditions in
// MoveTarget still apply.
void AgreeInviteRequest(Call& call) {
  const int id = call.request.Int("guild_id");
  if (!Holds(call.account[INVITATIONS], id)) Refuse("この勧誘は取り消されました。");
  Json guild = MoveTarget(call);
  JoinFromSearch(call, std::move(guild));
  call.reply["is_joined"] = true;
}

const Routes ROUTES = {{"/user_recruit/recruit", Recruit},
                       {"/user_recruit/scout_sheet", ScoutSheet},
                       {"/user_recruit/search_guild", SearchGuild},
                       {"/user_recruit/do_entry_scout_board", DoEntryScoutBoard},
                       {"/user_recruit/cancel_scout_board", CancelScoutBoard},
                       {"/user_recruit/do_join_request", DoJoinRequest},
                       {"/user_recruit/cancel_join_request", CancelJoinRequest},
                       {"/user_recruit/agree_invite_request", AgreeInviteRequest}};

}  // namespace
}  // namespace VL::Sandbox
