// The guild board and the players' personal boards.

#include <algorithm>

#include "base/Strings.h"
#include "sandbox/server/GuildBoard.h"
#include "sandbox/server/GuildWorld.h"
#include "sandbox/server/Routes.h"

namespace VL::Sandbox {
namespace {

constexpr int PAGE = 20;
constexpr int LONGEST_COMMENT = 36;
constexpr int TEXT = 1;
constexpr int STAMP = 2;
constexpr int EVERYONES_STAMP = 1;
constexpr int OLDER = 1;
constexpr int NEWER = 2;
/// Stands for an operator's list of words that may not be posted.
constexpr char FORBIDDEN_WORD[] = "NGワード";

/// Whose board a request is about, and what the player may do there.
struct Board {
  // Refers to the stored list itself, so posting and deleting through a const Board still change
  // it.
  Json& comments;
  bool isGuild;
  // Zero on the guild board, where it is not read.
  int ownerID;
};

Board GuildBoardOf(Call& call) { return {GuildBoard::GuildComments(call), true, 0}; }

// The player is looked up before the board, so an unknown number is refused without asking for its
// comments.
Board UserBoardOf(Call& call) {
  const int ownerID = call.request.Int("user_id");
  if (GuildWorld::Player(call, ownerID).is_null()) Refuse("プレイヤーが見つかりません。");
  return {GuildBoard::UserComments(call, ownerID), false, ownerID};
}

// Writers may delete their own comments anywhere. Beyond that, a personal board obeys its owner,
// and the guild board asks whether the player's post carries the authority to delete.
bool CanDelete(Call& call, const Board& board, const Json& comment) {
  const int me = call.account.Id();
  if (comment.at("user_id") == me) return true;
  if (!board.isGuild) return board.ownerID == me;
  return GuildWorld::HasAuthority(call, GuildWorld::Own(call).value("my_post", 0), EGuildPostCategory::COMMENT_DELETE);
}

Json Shown(Call& call, const Board& board, const Json& comment) {
  const int writer = comment.at("user_id");
  // A comment with writer 0 skips the lookup. It is shown with an empty name and character 0, as
  // is one whose writer is no longer found.
  const Json player = writer == 0 ? Json() : GuildWorld::Player(call, writer);
  Json shown = {{"id", comment.at("id")},
                {"comment_type", comment.at("comment_type")},
                {"name", player.is_null() ? Json("") : player.at("name")},
                {"favorite_character_id", player.is_null() ? Json(0) : player.at("favorite_character_id")},
                {"comment", comment.at("comment")},
                {"created_at", comment.at("created_at")},
                {"can_delete", CanDelete(call, board, comment) ? 1 : 0}};
  // A personal board names its owner under "user_id" and the writer apart.
  if (board.isGuild) {
    shown["user_id"] = writer;
  } else {
    shown["user_id"] = board.ownerID;
    shown["post_user_id"] = writer;
  }
  return shown;
}

/// Up to a page of comments: the newest ones, or those next to `id` on one side of it.
void Answer(Call& call, const Board& board, int id = 0, int swipe = OLDER) {
  // Pointers into the board's list: it must not grow or shrink until the rows are copied into the
  // reply.
  std::vector<const Json*> picked;
  const Json& comments = board.comments;
  // Both directions rely on ids rising through the list. With ids 1 to 50, NEWER than 10 gives 11
  // to 30, oldest first, so the page adjoins the given id.
  if (swipe == NEWER) {
    for (const Json& comment : comments) {
      if (comment.at("id").get<int>() > id && std::ssize(picked) < PAGE) picked.push_back(&comment);
    }
  } else {
    // Walks from the end, newest first: OLDER than 31 gives 30 down to 11, and id 0 sets no bound
    // and gives 50 down to 31.
    for (auto comment = comments.rbegin(); comment != comments.rend() && std::ssize(picked) < PAGE; ++comment) {
      if (id == 0 || comment->at("id").get<int>() < id) picked.push_back(&*comment);
    }
  }
  Json shown = Json::array();
  for (const Json* comment : picked) shown.push_back(Shown(call, board, *comment));
  call.reply["comments"] = shown;
}

// Returns the text to store, or refuses. Stamps are settled first and skip the length and word
// checks meant for typed text.
std::string CheckedComment(const Call& call, int type) {
  const std::string& text = call.request.Text("comment");
  if (type == STAMP) {
    // "((s:12))" is stripped to 12; what does not parse becomes 0 and goes through the same
    // lookup.
    const int stamp = Strings::TryParseInt(Strings::Replace(Strings::Replace(text, "((s:", ""), "))", "")).value_or(0);
    const Json* row = call.master.Find("m_stamp", stamp);
    // The stamp must exist in the master data, and be either open to everyone or among the
    // player's own.
    const bool isOwned = row && (row->value("timing", 0) == EVERYONES_STAMP ||
                                 FindRow(call.account.Table("user_stamp"), {{"stamp_id", stamp}}) != nullptr);
    if (!isOwned) Refuse("このスタンプは使用できません。");
    // Rebuilt from the number, so the stored form is the same however the request wrote it.
    return "((s:" + std::to_string(stamp) + "))";
  }
  if (type != TEXT) Refuse("書き込めない種類です。");
  if (Strings::Trim(text).empty()) Refuse("書き込む内容を入力してください。");
  // Length counts UTF-16 units, so a character outside the basic plane, such as many emoji, takes
  // two of the 36.
  if (Strings::Utf16Length(text) > LONGEST_COMMENT || text.find_first_of("<>") != std::string::npos ||
      Strings::Contains(text, FORBIDDEN_WORD)) {
    Refuse("使用できない文字が含まれているか、長すぎます。");
  }
  // Trimming serves only the emptiness check; the text is kept with its outer spaces.
  return text;
}

void Post(Call& call, const Board& board) {
  const int type = call.request.Int("comment_type");
  const std::string text = CheckedComment(call, type);
  // Appending with the next id keeps the rising order that paging needs.
  board.comments.push_back({{"id", NextId(board.comments)},
                            {"comment_type", type},
                            {"user_id", call.account.Id()},
                            {"comment", text},
                            {"created_at", call.now.ToString()}});
  // Replies with the newest page, which starts with the comment just added.
  Answer(call, board);
}

void Delete(Call& call, const Board& board) {
  const int id = call.request.Int("id");
  // The row found here lies in the list, so the permission check has to come before the removal.
  const Json* comment = FindRow(board.comments, {{"id", id}});
  if (!comment) Refuse("書き込みが見つかりません。");
  if (!CanDelete(call, board, *comment)) Refuse("この書き込みは削除できません。");
  RemoveRows(board.comments, {{"id", id}});
}

void Paging(Call& call, const Board& board) {
  const int swipe = call.request.Int("swipe");
  // Checked here because Answer treats every value but NEWER as OLDER.
  if (swipe != OLDER && swipe != NEWER) Refuse("読み込めませんでした。");
  Answer(call, board, call.request.Int("id"), swipe);
}

void GuildIndex(Call& call) {
  // Opening the guild board clears the unread count; paging and posting leave it alone.
  GuildWorld::Own(call)["un_read_count"] = 0;
  Answer(call, GuildBoardOf(call));
}

// Both kinds of board share the same handlers; each lambda builds its Board afresh for the
// request, which settles whose comments are touched.
const Routes ROUTES = {
    {"/guild_board/index", GuildIndex},
    {"/guild_board/post", [](Call& call) { Post(call, GuildBoardOf(call)); }},
    {"/guild_board/paging", [](Call& call) { Paging(call, GuildBoardOf(call)); }},
    {"/guild_board/delete", [](Call& call) { Delete(call, GuildBoardOf(call)); }},
    {"/user_board/index", [](Call& call) { Answer(call, UserBoardOf(call)); }},
    {"/user_board/post", [](Call& call) { Post(call, UserBoardOf(call)); }},
    {"/user_board/paging", [](Call& call) { Paging(call, UserBoardOf(call)); }},
    {"/user_board/delete", [](Call& call) { Delete(call, UserBoardOf(call)); }},
};

}  // namespace
}  // namespace VL::Sandbox
