/*
 * Answers the guild page and the changes a player makes from it: editing the guild's details,
 * listing its titles, dismissing a member and leaving. Index serves the caller's own guild as well
 * as another one, and sends empty or zero values for the board comments, requests and unread count
 * of a guild that is not theirs. Edit changes only the fields present in the request, then
 * publishes the guild. Neither Dismiss nor Leave lets a guild lose its master, whose post has to
 * be handed on by delegation first.
 */
#include <algorithm>

#include "sandbox/server/GuildBoard.h"
#include "sandbox/server/GuildWorld.h"
#include "sandbox/server/Routes.h"

namespace VL::Sandbox {
namespace {

using EGuildPostCategory::EDIT_GUILD_INFO;
using EGuildPostCategory::REMOVE;

// These limits are measured in UTF-16 units, so a character outside the basic plane, such as many
// emoji, counts as two.
constexpr int MAX_NAME_LENGTH = 15;
constexpr int MAX_COMMENT_LENGTH = 100;
constexpr int MAX_DISMISS_MESSAGE_LENGTH = 85;
/// More than the stage has balloons for.
constexpr int LATEST_COMMENTS = 10;

// Sent to the client as a plain number from 0 to 3, so the order must stay as it is. NOT_OFFERED
// is also the answer for the player's own guild.
enum JoinStatus { NOT_OFFERED, CAN_REQUEST, REQUESTED, INVITED };

// A list that has not been written yet is null, not an array, and holds nothing.
bool Holds(const Json& list, int value) { return list.is_array() && std::ranges::count(list, Json(value)) > 0; }

JoinStatus JoinStatusOf(Call& call, const Json& guild) {
  const int id = guild.at("id");
  // Only a player alone in their guild can move; the others leave first.
  if (GuildWorld::MemberCount(GuildWorld::Own(call)) > 1) return NOT_OFFERED;
  // An invitation outranks the player's own request, and both are tested before the free places,
  // so they still show when the guild is full.
  if (Holds(call.account["guild_invitations"], id)) return INVITED;
  if (Holds(call.account["guild_join_requests"], id)) return REQUESTED;
  return GuildWorld::MemberCount(guild) < guild.at("max_member").get<int>() ? CAN_REQUEST : NOT_OFFERED;
}

void Index(Call& call) {
  Json& own = GuildWorld::Own(call);
  // A request without "guild_id" means the caller's own guild.
  const bool isMine = !call.request.Has("guild_id") || call.request.Int("guild_id") == own.at("id");
  const Json guild = isMine ? own : GuildWorld::Get(call, call.request.Int("guild_id"));
  Json& reply = call.reply;
  reply["guild"] = GuildWorld::Summary(guild);
  reply["guild_members"] = GuildWorld::Members(call, guild, isMine ? call.account.Id() : 0);
  reply["guild_board_comments"] = isMine ? GuildBoard::Latest(call, LATEST_COMMENTS) : Json::array();
  reply["guild_recruit"] = GuildWorld::Recruit(guild);
  reply["guild_battle_records"] = GuildWorld::BattleRecords(call, guild);
  reply["total_win_count"] = guild.value("total_win_count", 0);
  reply["join_request_count"] = isMine ? guild.value("join_requests", Json::array()).size() : 0;
  reply["is_recruiting"] = guild.value("is_recruiting", false);
  reply["un_read_count"] = isMine ? guild.value("un_read_count", 0) : 0;
  reply["join_request_status"] = isMine ? NOT_OFFERED : JoinStatusOf(call, guild);
  reply["is_my_guild"] = isMine;
  // A guild without "seen_rank" takes its current rank, so the first visit reports no change. With
  // 3 seen and a rank of 4, the reply has flag 1, before 3 and after 4. The last line then stores
  // 4, and the next visit gives flag 0.
  const int seenRank = own.value("seen_rank", own.at("rank").get<int>());
  const bool rankChanged = isMine && seenRank != own.at("rank");
  reply["rank_up_flag"] = rankChanged ? 1 : 0;
  reply["before_rank"] = seenRank;
  reply["after_rank"] = own.at("rank");
  if (isMine) own["seen_rank"] = own.at("rank");
}

int Bounded(const Call& call, const char* field, int low, int high) {
  const int value = call.request.Int(field);
  // Both ends are allowed: with 0 to 4, the values 0 and 4 pass while -1 and 5 are refused.
  if (value < low || value > high) Refuse("設定できない値です。");
  return value;
}

std::string CheckedText(const Call& call, const char* field, int maxLength, bool allowsBreaks) {
  const std::string& text = call.request.Text(field);
  if (text.find_first_of("<>") != std::string::npos || (!allowsBreaks && text.find('\n') != std::string::npos) ||
      Strings::Utf16Length(text) > maxLength) {
    Refuse("使用できない文字が含まれているか、長すぎます。");
  }
  return text;
}

void Edit(Call& call) {
  GuildWorld::RequireAuthority(call, EDIT_GUILD_INFO);
  Json& guild = GuildWorld::Own(call);
  Json& recruit = guild["recruit"];
  if (call.request.Has("name")) {
    const std::string name = CheckedText(call, "name", MAX_NAME_LENGTH, false);
    // A name made only of spaces passes the checks on length and characters, so it is caught here.
    // Trimming serves this test alone; the name is stored as sent.
    if (Strings::Trim(name).empty()) Refuse("ギルド名を入力してください。");
    guild["name"] = name;
  }
  if (call.request.Has("comment")) recruit["comment"] = CheckedText(call, "comment", MAX_COMMENT_LENGTH, true);
  if (call.request.Has("title_id")) {
    const int title = call.request.Int("title_id");
    // 0 is accepted without a look at the earned titles, so a guild can go without one.
    if (title != 0 && !Holds(guild.value("title_ids", Json::array()), title)) Refuse("その称号は獲得していません。");
    guild["title_id"] = title;
  }
  if (call.request.Has("mood")) recruit["mood"] = Bounded(call, "mood", 0, 4);
  if (call.request.Has("experience")) recruit["experience"] = Bounded(call, "experience", 1, 3);
  if (call.request.Has("role")) recruit["role"] = Bounded(call, "role", 0, 2);
  if (call.request.Has("auto_join")) recruit["auto_join"] = Bounded(call, "auto_join", 0, 1);
  // Runs last, so that it works from the guild with the edits already in it.
  GuildWorld::Publish(call);
}

void Titles(Call& call) {
  const Json& guild = GuildWorld::Own(call);
  call.reply["guild"] = {{"title_id", guild.at("title_id")}};
  call.reply["title_ids"] = guild.value("title_ids", Json::array());
}

void Dismiss(Call& call) {
  GuildWorld::RequireAuthority(call, REMOVE);
  Json& guild = GuildWorld::Own(call);
  const int userID = call.request.Int("user_id");
  if (userID == call.account.Id()) Refuse("自分を除名することはできません。");
  const Json* member = FindRow(guild.at("members"), {{"user_id", userID}});
  if (!member) Refuse("そのプレイヤーはギルドにいません。");
  if (member->value("post_id", 0) == GuildWorld::MASTER_POST) Refuse("ギルドマスターは除名できません。");
  if (call.request.Has("message")) CheckedText(call, "message", MAX_DISMISS_MESSAGE_LENGTH, false);
  // `member` points into this array and must not be used after this line, so the checks that need
  // it come first.
  RemoveRows(guild["members"], {{"user_id", userID}});
  // Otherwise the pending delegation would name someone who is no longer in the guild.
  if (guild.value("delegation", 0) == userID) guild.erase("delegation");
}

void Leave(Call& call) {
  const Json& guild = GuildWorld::Own(call);
  if (guild.value("my_post", 0) == GuildWorld::MASTER_POST) {
    Refuse("ギルドマスターは脱退できません。\n先にギルドマスターを委任してください。");
  }
  GuildWorld::LeaveOwn(call);
  // Kept on the account, not on the guild the player has just left.
  call.account["guild_left_at"] = call.now.ToString();
  call.reply["move_limitation"] = 0;
  call.reply["regulation_message"] = "";
}

const Routes ROUTES = {{"/guild/index", Index},
                       {"/guild/edit", Edit},
                       {"/guild/title", Titles},
                       {"/guild/dismiss", Dismiss},
                       {"/guild/leave", Leave}};

}  // namespace
}  // namespace VL::Sandbox
