#include <algorithm>

#include "sandbox/server/GuildWorld.h"
#include "sandbox/server/Routes.h"

namespace VL::Sandbox {
namespace {

// A guild keeps the players who ask to join under "join_requests" and those it has invited under "invites", each with
// "user_id" and "hours_ago". A player keeps the guilds they have asked under "guild_join_requests" and those that
// invite them under "guild_invitations".

constexpr double HOURS_BEFORE_MOVING = 24;

void RequireOwnGuild(Call& call) {
  if (call.request.Int("guild_id") != GuildWorld::Own(call).at("id")) Refuse("自分のギルドではありません。");
}

Json Applicant(const Call& call, const Json& entry) {
  const Json player = GuildWorld::Player(call, entry.at("user_id"));
  if (player.is_null()) return {};
  return {{"user_id", entry.at("user_id")},
          {"name", player.at("name")},
          {"last_login", GuildWorld::LastLogin(call, player.at("hours_away"))},
          {"leader_character_id", player.at("favorite_character_id")},
          {"total_power", player.at("total_power")},
          {"created_at", call.now.AddHours(-entry.value("hours_ago", 0)).ToString()}};
}

Json Applicants(const Call& call, const Json& entries) {
  Json list = Json::array();
  for (const Json& entry : entries) {
    Json applicant = Applicant(call, entry);
    if (!applicant.is_null()) list.push_back(std::move(applicant));
  }
  return list;
}

void Recruit(Call& call) {
  GuildWorld::RequireAuthority(call, EGuildPostCategory::REQUEST_DISPLAY);
  RequireOwnGuild(call);
  const Json& guild = GuildWorld::Own(call);
  call.reply["join_requests"] = Applicants(call, guild.value("join_requests", Json::array()));
  Json invites = Applicants(call, guild.value("invites", Json::array()));
  for (Json& invite : invites) {
    invite.update({{"entry_12", 0},
                   {"entry_21", 1},
                   {"entry_23", 0},
                   {"activity", 2},
                   {"style", 1},
                   {"role", 0},
                   {"comment", "よろしくお願いします"}});
  }
  call.reply["invite_requests"] = invites;
  call.reply["move_limitation"] = 0;
  call.reply["regulation_message"] = "";
}

Json TakeJoinRequest(Call& call) {
  GuildWorld::RequireAuthority(call, EGuildPostCategory::REQUEST);
  Json& requests = GuildWorld::Own(call)["join_requests"];
  const int userID = call.request.Int("user_id");
  const Json* request = FindRow(requests, {{"user_id", userID}});
  if (!request) Refuse("この加入申請は取り消されました。");
  Json taken = *request;
  RemoveRows(requests, {{"user_id", userID}});
  return taken;
}

void ApproveJoinRequest(Call& call) {
  const Json request = TakeJoinRequest(call);
  Json& guild = GuildWorld::Own(call);
  if (GuildWorld::MemberCount(guild) >= guild.at("max_member").get<int>()) {
    Refuse("すでにギルドメンバーが満員のため\nこれ以上加入できません。");
  }
  guild["members"].push_back({{"user_id", request.at("user_id")}, {"post_id", 0}, {"role", 1}, {"role_request", 0}});
}

void SetJobBoard(Call& call, bool isRecruiting) {
  GuildWorld::RequireAuthority(call, EGuildPostCategory::RECRUIT);
  RequireOwnGuild(call);
  Json& guild = GuildWorld::Own(call);
  if (isRecruiting && GuildWorld::MemberCount(guild) >= guild.at("max_member").get<int>()) {
    Refuse("すでにギルドメンバーが満員のため\nこれ以上募集することはできません。");
  }
  guild["is_recruiting"] = isRecruiting;
}

/// The guild that the player asks to move to, as it is now.
Json MoveTarget(Call& call) {
  const Json guild = GuildWorld::Get(call, call.request.Int("guild_id"));
  if (guild.at("id") == GuildWorld::Own(call).at("id")) Refuse("すでに加入しているギルドです。");
  if (GuildWorld::MemberCount(GuildWorld::Own(call)) > 1) Refuse("今のギルドを脱退してから申請してください。");
  const Json& leftAt = call.account["guild_left_at"];
  if (leftAt.is_string() && DateTime::Parse(leftAt.get<std::string>()).AddHours(HOURS_BEFORE_MOVING) > call.now) {
    Refuse("脱退後、24時間経つまで移籍することはできません。");
  }
  if (GuildWorld::MemberCount(guild) >= guild.at("max_member").get<int>()) Refuse("このギルドは満員です。");
  return guild;
}

void DoJoinRequest(Call& call) {
  Json guild = MoveTarget(call);
  const bool joinsAtOnce = guild.at("recruit").value("auto_join", 0) == 1;
  if (joinsAtOnce) {
    GuildWorld::Join(call, std::move(guild));
  } else {
    Json& asked = call.account["guild_join_requests"];
    if (!asked.is_array()) asked = Json::array();
    if (std::ranges::count(asked, guild.at("id")) == 0) asked.push_back(guild.at("id"));
  }
  call.reply["is_joined"] = joinsAtOnce;
}

void CancelJoinRequest(Call& call) {
  Json& asked = call.account["guild_join_requests"];
  const Json id = call.request.Int("guild_id");
  if (!asked.is_array() || std::ranges::count(asked, id) == 0) Refuse("この申請はすでに取り消されています。");
  GuildWorld::EraseIf(asked, [&](const Json& asked) { return asked == id; });
}

void AgreeInviteRequest(Call& call) {
  Json& invitations = call.account["guild_invitations"];
  const Json id = call.request.Int("guild_id");
  if (!invitations.is_array() || std::ranges::count(invitations, id) == 0) Refuse("この勧誘は取り消されました。");
  Json guild = MoveTarget(call);
  GuildWorld::EraseIf(invitations, [&](const Json& invitation) { return invitation == id; });
  GuildWorld::Join(call, std::move(guild));
  call.reply["is_joined"] = true;
}

const Routes ROUTES = {{"/guild_recruit/recruit", Recruit},
                       {"/guild_recruit/approval_join_request", ApproveJoinRequest},
                       {"/guild_recruit/reject_join_request", [](Call& call) { TakeJoinRequest(call); }},
                       {"/guild_recruit/do_entry_job_board", [](Call& call) { SetJobBoard(call, true); }},
                       {"/guild_recruit/cancel_job_board", [](Call& call) { SetJobBoard(call, false); }},
                       {"/user_recruit/do_join_request", DoJoinRequest},
                       {"/user_recruit/cancel_join_request", CancelJoinRequest},
                       {"/user_recruit/agree_invite_request", AgreeInviteRequest}};

}  // namespace
}  // namespace VL::Sandbox
