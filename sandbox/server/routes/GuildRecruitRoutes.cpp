/*
 * Runs both sides of guild recruitment: answering players who ask to join, and finding and
 * inviting players from the board. Stored requests and invitations hold little more than a user
 * id, so Applicant and Invitee fill in the player's details on each call. A search gathers sheets
 * in Board, drops members, turns each sheet into a listing, tests it with Wants and pages what is
 * left. Approving, inviting and withdrawing an invitation also need recruiting to be open under
 * the guild regulation.
 */
#include <algorithm>

#include "base/Strings.h"
#include "sandbox/server/GuildWorld.h"
#include "sandbox/server/Recruiting.h"
#include "sandbox/server/Routes.h"

namespace VL::Sandbox {
namespace {

// A guild keeps the players who ask to join under "join_requests" and those it has invited under "invites", each with
// "user_id" and either "hours_ago" (sample data, which never ages) or "created_at".

using Recruiting::ENTRY_FLAGS;

// The id in the request is only compared. The handlers change the caller's own guild and never
// pick one by this id.
void RequireOwnGuild(Call& call) {
  if (call.request.Int("guild_id") != GuildWorld::Own(call).at("id")) Refuse("自分のギルドではありません。");
}

std::string CreatedAt(const Call& call, const Json& entry) {
  // A stored time wins over "hours_ago". With "hours_ago" 5, a call at 18:00 gives 13:00 and one
  // at 20:00 gives 15:00. An entry with neither field counts as made right now.
  if (entry.contains("created_at")) return entry.at("created_at");
  return call.now.AddHours(-entry.value("hours_ago", 0)).ToString();
}

Json Applicant(const Call& call, const Json& entry) {
  const Json player = GuildWorld::Player(call, entry.at("user_id"));
  // Gives null for a player who is not found. Whoever calls this has to test for it before reading
  // or adding fields.
  if (player.is_null()) return {};
  return {{"user_id", entry.at("user_id")},
          {"name", player.at("name")},
          {"last_login", GuildWorld::LastLogin(call, player.at("hours_away"))},
          {"leader_character_id", player.at("favorite_character_id")},
          {"total_power", player.at("total_power")},
          {"created_at", CreatedAt(call, entry)}};
}

Json Applicants(const Call& call, const Json& entries) {
  Json list = Json::array();
  for (const Json& entry : entries) {
    Json applicant = Applicant(call, entry);
    // Entries whose player is not found are left out, so the list can be shorter than what the
    // guild stores.
    if (!applicant.is_null()) list.push_back(std::move(applicant));
  }
  return list;
}

/// An invited player with the sheet they were found by; one who has since left the board shows an empty sheet.
Json Invitee(const Call& call, const Json& entry) {
  Json invitee = Applicant(call, entry);
  if (invitee.is_null()) return invitee;
  const Json listing =
      Recruiting::PlayerListing(call, entry.at("user_id"), Recruiting::BoardSheet(call, entry.at("user_id")));
  // at() throws on a missing key, so the listing has to carry all these fields even for a player
  // without a sheet.
  for (const char* key : {"activity", "style", "role", "comment"}) invitee[key] = listing.at(key);
  for (const char* flag : ENTRY_FLAGS) invitee[flag] = listing.at(flag);
  return invitee;
}

void Recruit(Call& call) {
  GuildWorld::RequireAuthority(call, EGuildPostCategory::REQUEST_DISPLAY);
  RequireOwnGuild(call);
  const Json& guild = GuildWorld::Own(call);
  // The default lets a guild that has never had a request send an empty list.
  call.reply["join_requests"] = Applicants(call, guild.value("join_requests", Json::array()));
  Json invites = Json::array();
  for (const Json& entry : guild.value("invites", Json::array())) {
    Json invitee = Invitee(call, entry);
    if (!invitee.is_null()) invites.push_back(std::move(invitee));
  }
  call.reply["invite_requests"] = invites;
  // Merges the regulation's fields into the top level of the reply, next to the lists, and
  // replaces fields of the same name.
  call.reply.update(Recruiting::GuildRegulation(call));
}

// Shared by both answers to a request: rejecting is this call with its result dropped, while
// approving goes on to add the returned player to the guild. The check for the REQUEST authority
// therefore sits here and covers both.
Json TakeJoinRequest(Call& call) {
  GuildWorld::RequireAuthority(call, EGuildPostCategory::REQUEST);
  Json& requests = GuildWorld::Own(call)["join_requests"];
  const int userID = call.request.Int("user_id");
  const Json* request = FindRow(requests, {{"user_id", userID}});
  if (!request) Refuse("この加入申請は取り消されました。");
  // A copy, because `request` points into the array that RemoveRows is about to change.
  Json taken = *request;
  RemoveRows(requests, {{"user_id", userID}});
  return taken;
}

void ApproveJoinRequest(Call& call) {
  Recruiting::RequireOpen(Recruiting::GuildRegulation(call));
  const Json request = TakeJoinRequest(call);
  Json& guild = GuildWorld::Own(call);
  // With a "max_member" of 30, a guild of 29 passes and grows to 30; a guild of 30 is refused.
  if (GuildWorld::MemberCount(guild) >= guild.at("max_member").get<int>()) {
    Refuse("すでにギルドメンバーが満員のため\nこれ以上加入できません。");
  }
  guild["members"].push_back({{"user_id", request.at("user_id")}, {"post_id", 0}, {"role", 1}, {"role_request", 0}});
  // The player may have been invited as well as having asked. Joining settles both, or the
  // invitation would stay listed for someone who is already a member.
  if (guild.contains("invites")) RemoveRows(guild["invites"], {{"user_id", request.at("user_id")}});
  // A master who looked for a guild stays with the one that has begun to grow.
  if (guild.value("my_post", 0) == GuildWorld::MASTER_POST) call.account["on_scout_board"] = false;
}

void SetJobBoard(Call& call, bool isRecruiting) {
  GuildWorld::RequireAuthority(call, EGuildPostCategory::RECRUIT);
  RequireOwnGuild(call);
  Json& guild = GuildWorld::Own(call);
  // Only opening the recruitment needs a free place; a full guild can still close it.
  if (isRecruiting && GuildWorld::MemberCount(guild) >= guild.at("max_member").get<int>()) {
    Refuse("すでにギルドメンバーが満員のため\nこれ以上募集することはできません。");
  }
  guild["is_recruiting"] = isRecruiting;
}

bool IsMember(const Call& call, const Json& guild, int userID) {
  // The caller is matched by account id, so this holds even though "members" need not have a row
  // for them.
  return userID == call.account.Id() || FindRow(guild.at("members"), {{"user_id", userID}}) != nullptr;
}

/// Whether a player on the board is what the guild asks for; 0 in any condition asks for nothing.
bool Wants(const Call& call, const Json& listing) {
  const Request& request = call.request;
  // A search by name stands alone: when the field is present, the flags and the conditions below
  // are not looked at.
  if (request.Has("user_name"))
    return Strings::Contains(listing.at("name").get<std::string>(), request.Text("user_name"));
  const std::array<bool, 3> entries = Recruiting::RequestedEntries(call);
  // One shared flag is enough. If the first and third are asked for, a player with only the third
  // passes and one with only the second does not. With none asked for, the test is skipped.
  if (std::ranges::count(entries, true) > 0) {
    bool shares = false;
    for (size_t i = 0; i < entries.size(); ++i) shares = shares || (entries[i] && listing.at(ENTRY_FLAGS[i]) == 1);
    if (!shares) return false;
  }
  for (const char* key : {"activity", "style", "role"}) {
    // A field missing from the request counts as 0. With activity 2, style 0 and no role, only the
    // activity has to match.
    const int wanted = request.Has(key) ? request.Int(key) : 0;
    if (wanted != 0 && listing.at(key) != wanted) return false;
  }
  return true;
}

/// The players on the board, the most recently registered first.
Json Board(const Call& call) {
  Json sheets = Json::array();
  for (const Json& row : call.master.Rows("scout_board"))
    sheets.push_back(Recruiting::BoardSheet(call, row.at("user_id")));
  for (const auto& [id, account] : call.allAccounts) {
    if (id == call.account.Id()) continue;
    Json sheet = Recruiting::BoardSheet(call, id);
    if (sheet.is_null()) continue;
    // SearchUser reads the id off the sheet, so it has to be written here for real accounts.
    sheet["user_id"] = id;
    sheets.push_back(std::move(sheet));
  }
  // The times are compared as text, which gives the order in time as long as they share one format
  // that starts with the year. A sheet without "created_at" counts as "" and goes last, and equal
  // times keep the order in which they were gathered.
  std::stable_sort(sheets.begin(), sheets.end(),
                   [](const Json& a, const Json& b) { return a.value("created_at", "") > b.value("created_at", ""); });
  return sheets;
}

void SearchUser(Call& call) {
  GuildWorld::RequireAuthority(call, EGuildPostCategory::INVITE);
  const Json& guild = GuildWorld::Own(call);
  // value() returns a new object; binding it to a const reference keeps it alive until the
  // function ends.
  const Json& requests = guild.value("join_requests", Json::array());
  Json matches = Json::array();
  for (const Json& sheet : Board(call)) {
    const int userID = sheet.at("user_id");
    if (IsMember(call, guild, userID)) continue;
    Json listing = Recruiting::PlayerListing(call, userID, sheet);
    if (listing.is_null() || !Wants(call, listing)) continue;
    // Marks players who have already asked to join, whose request can be approved instead of
    // sending an invitation.
    listing["is_requesting_join"] = FindRow(requests, {{"user_id", userID}}) != nullptr;
    matches.push_back(std::move(listing));
  }
  // Paging comes after the filtering, so pages are cut from the matches alone and not from the
  // whole board.
  Recruiting::Page(call, matches, "users");
  call.reply.update(Recruiting::GuildRegulation(call));
}

void DoInviteRequest(Call& call) {
  GuildWorld::RequireAuthority(call, EGuildPostCategory::INVITE);
  Recruiting::RequireOpen(Recruiting::GuildRegulation(call));
  Json& guild = GuildWorld::Own(call);
  const int userID = call.request.Int("user_id");
  if (IsMember(call, guild, userID)) Refuse("すでにギルドのメンバーです。");
  if (Recruiting::BoardSheet(call, userID).is_null()) Refuse("このプレイヤーは勧誘登録をしていません。");
  if (GuildWorld::MemberCount(guild) >= guild.at("max_member").get<int>()) {
    Refuse("すでにギルドメンバーが満員のため\nこれ以上募集することはできません。");
  }
  Json& invites = guild["invites"];
  // For a guild without invitations, the lookup above has just added a null under this key. It
  // must become an array before rows are removed or added.
  if (!invites.is_array()) invites = Json::array();
  // Asking again only renews the invitation.
  RemoveRows(invites, {{"user_id", userID}});
  invites.push_back({{"user_id", userID}, {"created_at", call.now.ToString()}});
}

void CancelInviteRequest(Call& call) {
  GuildWorld::RequireAuthority(call, EGuildPostCategory::INVITE);
  Recruiting::RequireOpen(Recruiting::GuildRegulation(call));
  Json& guild = GuildWorld::Own(call);
  const int userID = call.request.Int("user_id");
  // Tests for the key first, as operator[] on a missing key would add a null "invites" to the
  // guild.
  if (!guild.contains("invites") || !FindRow(guild["invites"], {{"user_id", userID}})) {
    Refuse("この勧誘はすでに取り消されています。");
  }
  RemoveRows(guild["invites"], {{"user_id", userID}});
}

const Routes ROUTES = {{"/guild_recruit/recruit", Recruit},
                       {"/guild_recruit/approval_join_request", ApproveJoinRequest},
                       {"/guild_recruit/reject_join_request", [](Call& call) { TakeJoinRequest(call); }},
                       {"/guild_recruit/do_entry_job_board", [](Call& call) { SetJobBoard(call, true); }},
                       {"/guild_recruit/cancel_job_board", [](Call& call) { SetJobBoard(call, false); }},
                       {"/guild_recruit/search_user", SearchUser},
                       {"/guild_recruit/do_invite_request", DoInviteRequest},
                       {"/guild_recruit/cancel_invite_request", CancelInviteRequest}};

}  // namespace
}  // namespace VL::Sandbox
